/*
 * Keeps a slow running average of the accelerometer and measures how far each frame's reading
 * strays from it. Gravity and a steady tilt sink into the average, so only a sudden movement
 * reaches the listeners.
 */
#include "app/audio/MobileShakeUtilities.h"

#include "engine/input/Input.h"

namespace ZOLT::Utility {
namespace {

constexpr float kAccelerometerUpdateInterval = 1.0f / 60; // seconds
constexpr float kLowPassKernelWidthInSeconds = 1;
constexpr float kShakeDetectionThreshold = 2; // g

} // namespace

void MobileShakeUtilities::AddShakeListener(const Tracked& owner, std::function<void()> listener) {
    if (listener)
        shakeListeners_.Add(owner, std::move(listener));
}

void MobileShakeUtilities::Start() {
    // Starts the average at the current reading, so that gravity itself does not pass for a shake
    // in the first frames.
    lowPassValue_ = Service<Input>().Acceleration();
}

void MobileShakeUtilities::Update() {
    const Vec3 acceleration = Service<Input>().Acceleration();
    lowPassValue_ = Lerp(lowPassValue_, acceleration, kAccelerometerUpdateInterval / kLowPassKernelWidthInSeconds);
    const Vec3 jolt = acceleration - lowPassValue_;
    // Squares on both sides save a root: a jolt of (0, 2, 0) gives 4 and just counts. Every frame
    // at or over the threshold tells the listeners again.
    if (glm::dot(jolt, jolt) >= kShakeDetectionThreshold * kShakeDetectionThreshold) {
        Log::Info("Shake event detected at time {}", Time::Now());
        shakeListeners_();
    }
}

} // namespace ZOLT::Utility
