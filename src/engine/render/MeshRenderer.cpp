/*
 * Sets up a renderer and measures its mesh on demand.
 */
#include "engine/render/MeshRenderer.h"

namespace Engine {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : mesh(std::move(mesh)), materials{std::move(material)} {}

const Bounds& MeshRenderer::LocalBounds() const {
    // Holding the measured mesh keeps its address from passing to a new one.
    if (measured_ != mesh) {
        measured_ = mesh;
        bounds_ = mesh ? mesh->ComputeBounds() : Bounds{};
    }
    return bounds_;
}

} // namespace Engine
