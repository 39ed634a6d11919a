#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

// Shows a mesh where its object stands, to every camera whose culling mask has the object's layer.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, MaterialPtr material = Material::Default());

    MeshPtr mesh;
    // One for each section of the mesh; the last serves for any further sections.
    std::vector<MaterialPtr> materials{Material::Default()};
    bool castsShadow = true;
    // A mark drawn over everything (`Drawable::liesUnderFigures`), such as a trail on the ground, is not drawn over it
    // where it shows: it stands on that trail, and in front of what of it lies behind.
    bool standsOverMarks = false;
    // Drawn in depth among the others, but never over a figure that stands over marks, even where it is nearer the
    // eye: a coin that bursts from a building and hops past the avatar passes behind her, so nothing of it hides her.
    bool liesUnderFigures = false;
    // Set as it is drawn, while some of it stands between a camera and what that keeps in sight (`Camera::Sight`): how
    // opaque each triangle is drawn, by its number in `mesh`. Empty while none is faded.
    std::vector<float> opacities;
    // How pale it may fade in the way of such a sight, where the eye must still read it as solid: the plinth at a
    // statue's foot, which stops the avatar, stays plainly there while the statue over it fades.
    float leastFadedOpacity = 0;
    float OpacityOf(size_t triangle) const { return triangle < opacities.size() ? opacities[triangle] : 1; }

    // The box around the mesh, in the object's own space.
    const Bounds& LocalBounds() const;

private:
    mutable MeshPtr measured_;
    mutable Bounds bounds_;
};

} // namespace Engine
