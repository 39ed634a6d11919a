/*
 * Scales a colour's red, green and blue by one factor, clamped to 0 to 1, and keeps alpha.
 */
#include "content/kit/Palette.h"

#include <algorithm>

namespace Content::Palette {

Engine::Color Shade(Engine::Color color, float factor) {
    const auto channel = [factor](float value) { return std::clamp(value * factor, 0.0f, 1.0f); };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

} // namespace Content::Palette
