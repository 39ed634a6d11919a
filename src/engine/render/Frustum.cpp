/*
 * Tests boxes against six inward planes read from the rows of a projection matrix, left
 * unnormalised because just the sign of a distance counts.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

namespace Engine {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::MaySee(const Bounds& bounds, Vec3 sweep) const {
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5F;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        const Vec3 normal{plane};
        // The sweep adds reach where it moves the box inward; outward movement counts as 0, since
        // the starting place is part of the space too.
        const float reach = glm::dot(glm::abs(normal), half) + std::max(glm::dot(normal, sweep), 0.0F);
        return glm::dot(normal, center) + reach + plane.w >= 0;
    });
}

} // namespace Engine
