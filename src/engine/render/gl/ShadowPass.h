#pragma once

#include "engine/render/Visuals.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Lighting.h"
#include "engine/render/gl/ShadowMap.h"

#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine::Gl {

// The sun's shadows. Drawing the whole park a second time in every frame would double the cost of a frame, so there
// are two maps. What has stood still for a while is kept in one, which is redrawn only when that changes or the view
// nears its edge, a little in each frame, into a spare. Only what moves is drawn into the other, every frame.
class ShadowPass {
public:
    ShadowPass(Device& device, int stillSize, int movingSize);

    // Brings the maps up to date for everything within `hull`, and binds them. With `catchUp` nothing is left for
    // later frames.
    ShadowLookup Draw(std::span<const PlacedMesh> meshes, std::span<const Vec3> hull, Vec3 towardSun, bool catchUp);
    void Bind() const;

private:
    using Signature = uint64_t; // of a mesh and its place

    struct Caster {
        const PlacedMesh* placed;
        Signature signature;
        Rect area;
        bool isStill;
    };
    struct StillMap {
        ShadowMap map;
        std::unordered_set<Signature> holds{};
    };

    std::vector<Caster> FindCasters(std::span<const PlacedMesh> meshes, bool assumeStill);
    bool HoldsExactly(std::span<const Caster> casters) const;
    bool Suits(const Rect& needed) const;
    void BeginRedraw(std::span<const Caster> casters, const Bounds& needed);
    void ContinueRedraw(size_t triangleBudget);
    void DrawMoving(std::span<const Caster> casters, const Rect& needed);
    ShadowLookup Lookup() const;

    Device& device_;
    Mat4 worldToSun_{0};
    StillMap still_;
    StillMap spare_;
    ShadowMap moving_;
    bool redrawing_ = false;
    std::vector<PlacedMesh> toRedraw_;
    std::unordered_map<Signature, int> framesStill_;
};

} // namespace Engine::Gl
