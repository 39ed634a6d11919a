#pragma once

#include "engine/core/Runtime.h"

// The frame clock of the running game.
namespace Engine::Time {

inline constexpr float kFixedDelta = FrameClock::kFixedStep;

/// Seconds played since launch.
inline double Now() {
    return Runtime::Current().Clock().now;
}

/// Seconds since the last frame; during a physics step, the length of the step.
inline float Delta() {
    return Runtime::Current().Clock().delta;
}

inline long Frame() {
    return Runtime::Current().Clock().frame;
}

} // namespace Engine::Time
