#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

/// What stands behind a `Tween` handle: the clockwork of delay, loops, ease and completion. A subclass says what one
/// loop looks like. It is moved through time by the `TweenRunner`, or by the sequence that has adopted it.
class Motion {
public:
    Motion(Object& owner, Ease initialEase);
    virtual ~Motion() = default;

    /// Moves on to `time`, in seconds from the start of the delay.
    void AdvanceTo(double time);
    void Advance(double seconds) { AdvanceTo(time_ + seconds); }
    void Complete();
    void Kill() { killed_ = true; }
    /// Goes back to the start values, ready to play again.
    void Rewind();
    virtual void Reverse() {}

    bool IsActive() const { return !killed_ && !finished_ && owner_; }
    /// Seconds, delay included; infinite for an endless motion.
    double Length() const;
    const Ref<Object>& Owner() const { return owner_; }

    Ease ease;
    float delay = 0;
    int loops = 1;
    bool yoyo = false;
    bool paused = false;
    bool adopted = false;
    std::function<void()> onComplete;

protected:
    virtual double LoopLength() const = 0;
    /// Shows the loop at an eased share of its length.
    virtual void Show(float progress) = 0;
    virtual void RewindLoop() = 0;

private:
    void EnterLoop(long loop);
    void ShowShare(double share);

    Ref<Object> owner_;
    double time_ = 0;
    long loop_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool killed_ = false;
};

} // namespace Engine
