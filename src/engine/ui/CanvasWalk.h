#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <optional>

namespace Engine {

class Widget;

/// How a widget appears, once all that its ancestors do to it is counted in.
struct Appearance {
    Mat4 transform{1}; ///< from the widget's own space to the screen or the world
    Tint tint;
    std::optional<Rect> clip; ///< screen pixels
    std::optional<Shine> shine;
    bool interactable = true;
};

/// Lays out a canvas if need be and visits its visible widgets in drawing order. Drawing and hit-testing both go
/// through here, so what can be pressed is always what is seen.
void WalkCanvas(Widget& root, const Mat4& transform, const std::function<void(Widget&, const Appearance&)>& visit);

} // namespace Engine
