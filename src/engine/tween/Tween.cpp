/*
 * Passes settings and commands on to a shared `Motion`, which the runner holds as well. Copies of
 * a handle therefore steer the same motion, and it plays on when they are gone. `IsActive` guards
 * each access, since an empty handle has no motion to reach.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/tween/Motion.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

Tween::Tween(std::shared_ptr<Motion> motion) : motion_(std::move(motion)) {
    Service<TweenRunner>().Add(motion_);
}

Tween& Tween::Eased(Ease ease) {
    if (IsActive()) {
        motion_->ease = ease;
    }
    return *this;
}

Tween& Tween::Delay(float seconds) {
    if (IsActive()) {
        motion_->delay = seconds;
    }
    return *this;
}

Tween& Tween::Loops(int count) {
    if (IsActive()) {
        motion_->loops = count;
    }
    return *this;
}

Tween& Tween::Yoyo(int count) {
    if (IsActive()) {
        motion_->yoyo = true;
    }
    return Loops(count);
}

// Takes effect at once, before any delay: the start value is read now, not when the tween's turn
// comes.
Tween& Tween::From() {
    if (IsActive()) {
        motion_->Reverse();
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (IsActive()) {
        motion_->onComplete = std::move(callback);
    }
    return *this;
}

void Tween::Play() {
    if (IsActive()) {
        motion_->paused = false;
    }
}

// The runner alone heeds this mark, so it does not hold back a step that a sequence has adopted.
void Tween::Pause() {
    if (IsActive()) {
        motion_->paused = true;
    }
}

void Tween::Kill() {
    if (IsActive()) {
        motion_->Kill();
    }
}

void Tween::Complete() {
    if (IsActive()) {
        // A callback may overwrite this very handle.
        const std::shared_ptr<Motion> motion = motion_;
        motion->Complete();
    }
}

bool Tween::IsActive() const {
    return motion_ && motion_->IsActive();
}

} // namespace Engine
