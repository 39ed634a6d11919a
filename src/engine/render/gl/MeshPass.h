#pragma once

#include "engine/render/Visuals.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Lighting.h"

#include <span>
#include <vector>

namespace Engine::Gl {

// Draws the meshes of one view. Solid ones are grouped by program, copies of one mesh go in a single call, and the
// nearest come first so that what they hide is never shaded. Translucent ones go from far to near.
class MeshPass {
public:
    MeshPass(Device& device, const Lighting& lighting, std::span<const PlacedMesh> meshes);

    // Solid ones, and last those that lie under the figures (`MeshRenderer::liesUnderFigures`).
    void DrawSolid();
    // Translucent water and glows, which hide nothing.
    void DrawClear();
    // Translucent lit models. Only the nearest surface of each shows, or every inner face would add to the blend.
    void DrawGhosts();

    // Draws into a shadow map.
    static void DrawShadows(Device& device, std::span<const PlacedMesh* const> meshes, const Mat4& worldToClip);

private:
    struct Section {
        const PlacedMesh* placed;
        const Material* material;
        IndexRange range;
        unsigned features;
        float distance;
        bool mirrored;
    };

    void Add(const PlacedMesh& placed);
    void Draw(std::span<const Section> copies);

    Device& device_;
    const Lighting& lighting_;
    std::vector<PlacedMesh> meshes_; // those in view, bundled
    std::vector<Section> solid_;
    std::vector<Section> underFigures_; // solid, drawn once the figures have marked where they show
    std::vector<Section> clear_;
    std::vector<Section> ghosts_;
    Program* program_ = nullptr;
    unsigned features_ = 0;
};

} // namespace Engine::Gl
