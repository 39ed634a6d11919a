/*
 * Measures a mesh by growing a box over its positions, whether indexed or not.
 */
#include "engine/render/Mesh.h"

namespace Engine {

Bounds Mesh::ComputeBounds() const {
    Bounds bounds;
    for (const Vec3& position : positions) {
        bounds.Include(position);
    }
    return bounds;
}

} // namespace Engine
