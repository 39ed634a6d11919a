#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"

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

Tween AnchoredMoveX(Widget& widget, float to, float seconds);
Tween AnchoredMoveY(Widget& widget, float to, float seconds);

} // namespace Engine::Tweens
