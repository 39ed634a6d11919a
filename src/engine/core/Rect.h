/*
 * An axis-aligned rectangle whose corners are not forced into order, which is how it can be empty.
 */
#pragma once

#include "engine/core/Math.h"

namespace Engine {

// An upright rectangle, given by two corners.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5F, center + size * 0.5F}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Expanded(float margin) const { return {min - margin, max + margin}; }
    // Rectangles that lie apart give a min beyond max, which IsEmpty reports: 0 to 1 with 2 to 3
    // gives 2 to 1.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

} // namespace Engine
