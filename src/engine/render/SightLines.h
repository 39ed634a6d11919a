#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Visuals.h"

#include <span>
#include <vector>

namespace Engine {

class MeshRenderer;

// Fades whatever solid is drawn between a camera and the places it keeps in sight, and brings it back once the way
// is clear. It goes by the triangles as they are drawn, so it serves any model, and costs little: only what a sight
// line passes through the box of is looked at more closely.
class SightLines {
public:
    static constexpr float kFadedOpacity = 0.4F;
    static constexpr float kFadePerSecond = 4;

    // Gives what hides a sight from `eye`, among the meshes that `visuals` holds, faded materials. `now` is in
    // seconds: the fades go on by the time since the last call. The materials hold until the next call.
    void Apply(Visuals& visuals, Vec3 eye, std::span<const Camera::Sight> sights, double now);

private:
    struct Fading {
        Ref<MeshRenderer> renderer;
        float opacity = 1;
        bool isInTheWay = false;
        std::vector<MaterialPtr> madeFrom; // the renderer's materials when the faded ones were made
        float madeAt = 1;                  // and the opacity
        std::vector<MaterialPtr> faded;
    };

    void Fade(Fading& fading, float step);

    std::vector<Fading> fading_;
    double lastCall_ = 0;
};

// Whether a triangle of the mesh, as it is placed and posed, lies across the way from `eye` to the sight: the
// triangle between the eye and the sight's line, or the segment to its point. The sight itself does not count.
bool Hides(const PlacedMesh& placed, Vec3 eye, const Camera::Sight& sight);

} // namespace Engine
