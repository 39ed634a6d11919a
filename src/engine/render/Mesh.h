#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// A model's triangles, in main memory. The vertex lists run side by side, and all but the positions may be left empty.
// The front of a triangle a, b, c is the side that cross(b - a, c - a) points to; its back is not drawn. A mesh is
// shared through MeshPtr and never changes after that, so the graphics card is sent it only once.
struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;   // empty: straight up
    std::vector<Color> colors;   // empty: white
    std::vector<Vec2> uvs;       // for a textured material only; v counts from the top of the picture
    std::vector<uint8_t> joints; // for a JointedRenderer only: the one joint that each vertex follows
    std::vector<uint32_t> indices;
    // Where in `indices` the triangles of the second material, the third and so on begin. Usually empty.
    std::vector<uint32_t> sectionStarts;

    size_t TriangleCount() const { return indices.size() / 3; }
    Bounds ComputeBounds() const;
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace Engine
