/*
 * Ties a graphic to its widget, and applies inherited greying and fading to colours.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Math.h"
#include "engine/ui/Widget.h"

namespace Engine {

Color Tint::Apply(Color color) const {
    if (greyed) {
        // Pure green, (0, 1, 0), turns into a grey of 0.59.
        const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        color = {luminance, luminance, luminance, color.a};
    }
    return color.WithAlpha(Clamp01(color.a) * alpha);
}

void Graphic::OnAttach() {
    widget_ = &Widget::Of(GetObject());
    widget_->parts.graphic = this;
    widget_->Invalidate();
}

} // namespace Engine
