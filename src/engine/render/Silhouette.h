#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

// Indices into the mesh's own vertices for a much coarser shape with about the same outline. A figure's shadow is
// drawn every frame, and a soft shadow cannot show eyes and buttons anyway.
std::vector<uint32_t> SilhouetteIndices(const Mesh& mesh);

} // namespace Engine
