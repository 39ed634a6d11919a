/*
 * Builds tweens for UI properties by giving Value a getter, a setter, a target and a duration,
 * together with the object that owns the property. Plain fields are written directly, the rest
 * through their setters, so whatever those do besides storing still happens. The functions refer
 * to the component and do not copy it, so it must exist whenever they are called.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"

namespace Engine::Tweens {
namespace {

// `field` has to be a part of `owner`, as it is captured by reference.
template <class T>
Tween Field(Component& owner, T& field, T to, float seconds) {
    return Value(owner.GetObject(), [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

Tween AnchoredMoveAlong(int axis, Widget& widget, float to, float seconds) {
    const auto set = [&widget, axis](float value) {
        // Reads the position afresh for each step, so that moves along x and y can run together
        // without undoing each other.
        Vec2 position = widget.AnchoredPosition();
        position[axis] = value;
        widget.SetAnchoredPosition(position);
    };
    return Value(widget.GetObject(), [&widget, axis] { return widget.AnchoredPosition()[axis]; }, set, to, seconds);
}

} // namespace

Tween Fade(CanvasGroup& group, float toAlpha, float seconds) {
    return Field(group, group.alpha, toAlpha, seconds);
}

Tween Fade(Graphic& graphic, float toAlpha, float seconds) {
    // Recolor writes the opacity too, so the two would compete on the same graphic.
    return Field(graphic, graphic.color.a, toAlpha, seconds);
}

Tween Recolor(Graphic& graphic, Color to, float seconds) {
    return Field(graphic, graphic.color, to, seconds);
}

Tween Fill(ImageView& image, float toAmount, float seconds) {
    const auto set = [&image](float amount) { image.SetFillAmount(amount); };
    return Value(image.GetObject(), [&image] { return image.FillAmount(); }, set, toAmount, seconds);
}

Tween SliderValue(Slider& slider, float to, float seconds) {
    const auto set = [&slider](float value) { slider.SetValue(value); };
    // Both functions go through the slider's `fill`, which must be set by then.
    return Value(slider.GetObject(), [&slider] { return slider.Value(); }, set, to, seconds);
}

Tween AnchoredMoveX(Widget& widget, float to, float seconds) {
    return AnchoredMoveAlong(0, widget, to, seconds);
}

Tween AnchoredMoveY(Widget& widget, float to, float seconds) {
    return AnchoredMoveAlong(1, widget, to, seconds);
}

} // namespace Engine::Tweens
