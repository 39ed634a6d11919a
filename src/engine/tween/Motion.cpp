/*
 * Turns absolute time into a loop number and an eased share of that loop, which the subclass then
 * shows. Subclass code may run callbacks that kill the motion, so activity is checked again after
 * each such call.
 */
#include "engine/tween/Motion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

/// Frames of 0.02 s must add up to a tween of 0.1 s, although neither number is exact.
constexpr double kTimeTolerance = 1e-6;

} // namespace

Motion::Motion(Object& owner, Ease initialEase) : ease(initialEase), owner_(&owner) {}

double Motion::Length() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + LoopLength() * loops;
}

void Motion::AdvanceTo(double time) {
    time_ = time;
    if (!IsActive() || time + kTimeTolerance < delay) {
        return;
    }
    started_ = true;
    if (time + kTimeTolerance < Length()) {
        // With a delay of 1 and loops of 2 s, time 6 gives 2.5: loop 2, half done. The clamp
        // matters when the tolerance lets a time just short of the delay through.
        const double loopsDone = LoopLength() > 0 ? std::max(time - delay, 0.0) / LoopLength() : 0;
        EnterLoop(static_cast<long>(loopsDone));
        ShowShare(loopsDone - std::floor(loopsDone));
        return;
    }
    EnterLoop(std::max(loops - 1, 0));
    ShowShare(1);
    if (IsActive()) {
        // Set before the callback, which must already find the motion ended.
        finished_ = true;
        if (onComplete) {
            onComplete();
        }
    }
}

void Motion::Complete() {
    if (std::isfinite(Length())) {
        AdvanceTo(Length());
    }
}

void Motion::Rewind() {
    // A motion that never started has changed nothing, and rewinding it would read its start value
    // too early.
    if (started_ && !killed_ && owner_) {
        RewindLoop();
    }
    time_ = 0;
    loop_ = 0;
    started_ = false;
    finished_ = false;
}

void Motion::EnterLoop(long loop) {
    if (loop == loop_) {
        return;
    }
    // The loop that is left behind still owes the callbacks at its end.
    ShowShare(1);
    if (IsActive()) {
        RewindLoop();
    }
    loop_ = loop;
}

void Motion::ShowShare(double share) {
    if (IsActive()) {
        const bool backwards = yoyo && loop_ % 2 == 1;
        Show(ApplyEase(ease, static_cast<float>(backwards ? 1 - share : share)));
    }
}

} // namespace Engine
