#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

#include <array>

namespace Engine {

// The part of the world that a projection shows, for skipping what lies outside it.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    // Never false for a box that can be seen; now and then true for one just off a corner.
    bool MaySee(const Bounds& bounds) const { return MaySee(bounds, Vec3(0)); }
    // The same for all the space that the box passes through when it is moved by `sweep`.
    bool MaySee(const Bounds& bounds, Vec3 sweep) const;

private:
    std::array<Vec4, 6> planes_{};
};

} // namespace Engine
