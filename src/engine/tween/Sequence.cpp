/*
 * Lays steps on a `Timeline` by moving its end and the start of its last step. `Append` and `Wait`
 * open a new step at the end, while `Join` goes back to the start of the latest one. On an empty
 * or ended sequence the calls leave everything as it is.
 */
#include "engine/tween/Sequence.h"

#include <memory>
#include <utility>

#include "engine/tween/Timeline.h"
#include "engine/tween/Tweens.h"

namespace Engine {

Sequence::Sequence(Object& owner) : Tween(std::make_shared<Timeline>(owner)) {}

Sequence& Sequence::Append(const Tween& tween) {
    if (Timeline* timeline = ActiveTimeline()) {
        timeline->Extend(0);
    }
    return Join(tween);
}

// The tween's length is read here, so its delay and loops must be set before. After 0.2 s of steps
// and `Wait(0.5f)`, a joined tween starts at 0.2, an appended one at 0.7.
Sequence& Sequence::Join(const Tween& tween) {
    if (Timeline* timeline = ActiveTimeline(); timeline && tween.IsActive()) {
        timeline->Insert(timeline->LastStepStart(), tween.motion_);
    }
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (Timeline* timeline = ActiveTimeline(); timeline && tween.IsActive()) {
        timeline->Insert(atSeconds, tween.motion_);
    }
    return *this;
}

Sequence& Sequence::Wait(float seconds) {
    if (Timeline* timeline = ActiveTimeline()) {
        timeline->Extend(seconds);
    }
    return *this;
}

// The callback is the completion of a tween of no length, so it runs again in each loop, once the
// rewind has cleared the finished mark.
Sequence& Sequence::Call(std::function<void()> callback) {
    return IsActive() ? Append(Tweens::After(*motion_->Owner(), 0, std::move(callback))) : *this;
}

Sequence& Sequence::CallAt(float atSeconds, std::function<void()> callback) {
    return IsActive() ? Insert(atSeconds, Tweens::After(*motion_->Owner(), 0, std::move(callback))) : *this;
}

Sequence& Sequence::Delay(float seconds) {
    Tween::Delay(seconds);
    return *this;
}

Sequence& Sequence::Loops(int count) {
    Tween::Loops(count);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}

Timeline* Sequence::ActiveTimeline() const {
    return IsActive() ? static_cast<Timeline*>(motion_.get()) : nullptr;
}

} // namespace Engine
