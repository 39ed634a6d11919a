#pragma once

#include "engine/core/Math.h"

#include <limits>

namespace Engine {

// A box along the axes. It starts out empty and grows to hold what it is given.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5F; }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    // The smallest box that holds this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) {
            return {};
        }
        const Vec3 center{matrix * Vec4(Center(), 1)};
        const Vec3 half = Size() * 0.5F;
        const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                           glm::abs(Vec3(matrix[2])) * half.z;
        return {center - reach, center + reach};
    }
};

} // namespace Engine
