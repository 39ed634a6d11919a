#pragma once

#include "engine/core/Color.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Engine {

// A value from 0 to 1 as the graphics card stores it.
inline uint8_t ToByte(float value) {
    return static_cast<uint8_t>(std::clamp(value * 255 + 0.5F, 0.0F, 255.0F));
}

inline std::array<uint8_t, 4> ToBytes(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

} // namespace Engine
