#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"

#include <cstdint>
#include <functional>

namespace Engine {
class CanvasGroup;
class Graphic;
class ImageView;
class Slider;
class Widget;
} // namespace Engine

/// The tweens of widgets. Their scale, rotation and local position are tweened like any other object's.
namespace Engine::Tweens {

Tween Fade(CanvasGroup& group, float toAlpha, float seconds);
/// Of an image or a text.
Tween Fade(Graphic& graphic, float toAlpha, float seconds);
Tween Recolor(Graphic& graphic, Color to, float seconds);
Tween Fill(ImageView& image, float toAmount, float seconds);
Tween SliderValue(Slider& slider, float to, float seconds);

Tween AnchoredMove(Widget& widget, Vec2 to, float seconds);
Tween AnchoredMoveX(Widget& widget, float to, float seconds);
Tween AnchoredMoveY(Widget& widget, float to, float seconds);

/// Counts through whole numbers, ending exactly on `to`.
Tween Count(Object& owner, std::int64_t from, std::int64_t to, float seconds, std::function<void(std::int64_t)> show);

} // namespace Engine::Tweens
