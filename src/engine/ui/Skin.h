#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A rounded box that is drawn rather than loaded, so it is sharp at any size: the background of a panel, a button or
/// a card. Lengths are canvas units.
struct Skin {
    Color top{1, 1, 1, 1}; ///< the face runs from `top` down to `bottom`
    Color bottom = top;
    float radius = 0; ///< held to half the shorter side, so a large one gives a pill or a disc
    Color edge{0, 0, 0, 0};
    float edgeWidth = 0;
    Color lip{0, 0, 0, 0}; ///< the box's thickness, showing below the face
    float lipHeight = 0;
    float gloss = 0;  ///< opacity of the highlight on the upper part of the face
    float shadow = 0; ///< how far a soft shadow reaches beyond the box

    bool operator==(const Skin&) const = default;
};

void PaintSkin(DrawList& list, const Rect& rect, const Skin& skin, Color color, Tint tint);

} // namespace Engine
