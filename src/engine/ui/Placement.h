#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace Engine {

/// In place of a length: as large as the content needs.
inline constexpr float kFit = -1;
inline constexpr float kUnbounded = 1e6f;

/// Room kept free along the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// Points of a rectangle, as fractions from its bottom left corner: for anchors and pivots.
namespace Anchor {
inline const Vec2 kTopLeft{0, 1};
inline const Vec2 kTop{0.5f, 1};
inline const Vec2 kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f};
inline const Vec2 kCenter{0.5f, 0.5f};
inline const Vec2 kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0};
inline const Vec2 kBottom{0.5f, 0};
inline const Vec2 kBottomRight{1, 0};
} // namespace Anchor

/// How large a widget wants to be and where it goes in its parent. Lengths are canvas units.
struct Placement {
    Vec2 size{kFit};
    Vec2 minSize{0};
    Vec2 maxSize{kUnbounded};
    Vec2 pivot{0.5f}; ///< the point that the object stands on, and scales and turns about

    /// This point of the widget rests on the same point of its parent, within the margin. Along an axis on which the
    /// two differ, it spans the stretch between them. Rows, columns and grids ignore the anchors of all but floating
    /// children.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Insets margin;

    bool floating = false; ///< takes no room in the parent's layout group
    bool grow = false;     ///< takes up spare room along a row or column
    bool stretch = false;  ///< as wide as its column, or as high as its row
};

} // namespace Engine
