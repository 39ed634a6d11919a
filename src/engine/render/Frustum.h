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
    bool MaySee(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_{};
};

} // namespace Engine
