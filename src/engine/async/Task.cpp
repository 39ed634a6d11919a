/*
 * Builds waits as conditions that the task scheduler polls.
 */
#include "engine/async/Task.h"

#include "engine/core/Time.h"

namespace Engine {

FrameWait NextFrame() {
    return Frames(1);
}

FrameWait Frames(int count) {
    return {[due = Time::Frame() + count] { return Time::Frame() >= due; }};
}

FrameWait Seconds(double seconds) {
    // Keeps rounding in the clock from costing an extra frame.
    constexpr double kTolerance = 1e-6;
    return {[due = Time::Now() + seconds - kTolerance] { return Time::Now() >= due; }};
}

FrameWait Until(std::function<bool()> condition) {
    // Asked here, at the call, before anything is awaited.
    const bool holds = condition();
    return {.isReady = std::move(condition), .skip = holds};
}

} // namespace Engine
