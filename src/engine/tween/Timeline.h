#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Motion.h"

namespace Engine {

/// The motion behind a `Sequence`: other motions, each with a start time. They are visited in order of start, so even
/// in one long frame a step reads what the steps before it left behind.
class Timeline final : public Motion {
public:
    explicit Timeline(Object& owner) : Motion(owner, Ease::Linear) {}

    void Insert(double start, std::shared_ptr<Motion> motion);
    /// Begins a new step at the end, at least `seconds` long.
    void Extend(double seconds);
    double LastStepStart() const { return lastStepStart_; }

private:
    struct Step {
        double start;
        std::shared_ptr<Motion> motion;
    };

    double LoopLength() const override { return length_; }
    void Show(float progress) override;
    void RewindLoop() override;

    std::vector<Step> steps_;
    double length_ = 0;
    double lastStepStart_ = 0;
};

} // namespace Engine
