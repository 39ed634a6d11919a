#pragma once

#include "engine/core/Bounds.h"
#include "engine/render/Mesh.h"

#include <span>
#include <vector>

namespace Engine {

// A mesh in the parts that may fade by themselves while they stand in the way of a sight. A mesh no wider than a
// building, or a figure, is one part. A wider one, such as a ground with all its trees and benches or a gate with its
// necks, is parted into what holds together in it, such as a neck, with what touches it while that stays no wider than
// `kWidestPart`, such as a trunk and its crown. Flat things raised above the ground go with what they lie within,
// such as a flower. The rest is cut into squares `kWidestPart` wide: the ground, what lies flat (no higher than
// `kFlattest`, or as thin across its top, as a plank of a deck that climbs a ramp) at the foot of things, apart from
// land that holds together wider than a building but is far lower than wide, such as a long fence. So the floor that a
// figure walks on, level or sloping, is never part of a post or a tower that it touches.
class MeshParts {
public:
    static constexpr float kWidestWhole = 10;
    static constexpr float kWidestPart = 8;
    static constexpr float kFlattest = 0.3F;

    explicit MeshParts(const Mesh& mesh);

    size_t Count() const { return ends_.size(); }
    // The triangles of a part, by number, in order.
    std::span<const uint32_t> Triangles(size_t part) const;
    // The box around a part, in the mesh's own space.
    const Bounds& Box(size_t part) const { return boxes_[part]; }
    // Whether a part is a square of the ground, of what lies flat at the foot of things, though a leaf or a kerb in it
    // may rise a little.
    bool IsFloor(size_t part) const { return isFloor_[part]; }

private:
    void Add(std::vector<uint32_t> triangles, const Bounds& box, bool isFloor);

    std::vector<uint32_t> triangles_; // part after part
    std::vector<size_t> ends_;        // of each part in `triangles_`
    std::vector<Bounds> boxes_;
    std::vector<bool> isFloor_;
};

// Only the triangles listed, by number and in order, with the vertices they use. Each keeps its section.
Mesh Subset(const Mesh& mesh, std::span<const uint32_t> triangles);

} // namespace Engine
