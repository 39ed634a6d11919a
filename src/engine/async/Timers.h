#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>

// Timers on the frame clock. One with an owner keeps ticking while the owner is inactive and ends when it is destroyed;
// one without runs to the end of the game. None fires in the call that makes it, nor twice in a frame. An exception
// that leaves an action is logged, and the timer goes on.
namespace Engine {

struct TimerState;

/// A handle to a timer. Dropping it leaves the timer running.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<TimerState> state) : state_(std::move(state)) {}

    /// Harmless on a timer that has ended, and from within the timer's own action.
    void Cancel() const;
    bool IsRunning() const;

private:
    std::weak_ptr<TimerState> state_;
};

Timer After(double seconds, std::function<void()> action);
Timer After(const Tracked& owner, double seconds, std::function<void()> action);

/// First after `first` seconds, then every `period`.
Timer Every(double first, double period, std::function<void()> action);
Timer Every(const Tracked& owner, double first, double period, std::function<void()> action);
Timer EveryFrame(const Tracked& owner, std::function<void()> action);

int RunningTimerCount();

} // namespace Engine
