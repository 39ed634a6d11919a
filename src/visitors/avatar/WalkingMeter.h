#pragma once

#include <optional>

namespace TWGame {

/// Adds up the seconds that the avatar spends walking, from one physics step to the next. The liner comes when enough
/// have gathered.
class WalkingMeter {
public:
    float Total() const { return total_; }
    bool HasLastStep() const { return lastStep_.has_value(); }

    void Step(double now, bool walking) {
        if (walking)
            total_ += SinceLastStep(now);
        lastStep_ = now;
    }

    /// The next step only restarts the clock.
    void ForgetLastStep() { lastStep_.reset(); }

    /// Starts again from the moment of the last step.
    void RestartFromLastStep(double now) { total_ = SinceLastStep(now); }

    void Clear() { *this = {}; }

private:
    float SinceLastStep(double now) const { return static_cast<float>(now - lastStep_.value_or(now)); }

    float total_ = 0;
    std::optional<double> lastStep_;
};

} // namespace TWGame
