#include "engine/tween/Timeline.h"

#include <algorithm>
#include <utility>

namespace Engine {

void Timeline::Insert(double start, std::shared_ptr<Motion> motion) {
    // A step has to end for the next to begin, so an endless one plays once.
    if (motion->loops < 0) {
        motion->loops = 1;
    }
    motion->adopted = true;
    length_ = std::max(length_, start + motion->Length());
    steps_.insert(std::ranges::upper_bound(steps_, start, {}, &Step::start), {start, std::move(motion)});
}

void Timeline::Extend(double seconds) {
    lastStepStart_ = length_;
    length_ += seconds;
}

void Timeline::Show(float progress) {
    const double time = progress * length_;
    // By index: a callback may add steps.
    for (std::size_t i = 0; i < steps_.size() && IsActive(); ++i) {
        const Step step = steps_[i];
        step.motion->AdvanceTo(time - step.start);
    }
}

void Timeline::RewindLoop() {
    std::for_each(steps_.rbegin(), steps_.rend(), [](const Step& step) { step.motion->Rewind(); });
}

} // namespace Engine
