/*
 * Keeps timers in a heap ordered by due time and runs the due ones in the Timers phase. After and
 * Every go through Schedule to the queue, which owns the timers, while a Timer holds a weak
 * pointer. Cancelling just marks the state, so an ended timer stays in the heap until its due time
 * and is dropped then.
 */
#include "engine/async/Timers.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace Engine {

struct TimerState {
    double due;
    std::optional<double> period;
    std::optional<Lifeline> owner;
    std::function<void()> action;
    long order = 0;
    bool ended = false;

    bool IsRunning() const { return !ended && !(owner && owner->expired()); }
};

namespace {

/// Sixty frames of a sixtieth must count as a second, whatever the sum's last digit.
constexpr double kTolerance = 1e-6;

class TimerQueue {
public:
    TimerQueue() {
        Runtime::Current().On(Phase::Timers, [this] { FireDue(); });
    }

    Timer Add(TimerState state) {
        // Breaks ties, so timers due at the same moment fire in the order they were added.
        state.order = added_++;
        const auto timer = std::make_shared<TimerState>(std::move(state));
        Push(timer);
        return Timer(timer);
    }

    int RunningCount() const { return static_cast<int>(std::ranges::count_if(heap_, &TimerState::IsRunning)); }

private:
    using Entry = std::shared_ptr<TimerState>;

    // A standard heap keeps its greatest entry in front, so comparing by "later" puts the earliest
    // there.
    static bool IsLater(const Entry& a, const Entry& b) {
        return std::tie(a->due, a->order) > std::tie(b->due, b->order);
    }

    void Push(Entry timer) {
        heap_.push_back(std::move(timer));
        std::ranges::push_heap(heap_, IsLater);
    }

    void FireDue() {
        const double now = Time::Now();
        // Due timers leave the heap before the first action runs, so whatever an action adds, or
        // the loop below pushes back, waits for the next frame even if it is due already.
        std::vector<Entry> due;
        while (!heap_.empty() && heap_.front()->due <= now + kTolerance) {
            std::ranges::pop_heap(heap_, IsLater);
            due.push_back(std::move(heap_.back()));
            heap_.pop_back();
        }
        for (Entry& timer : due) {
            // An earlier action of this round may have cancelled it or destroyed its owner.
            if (!timer->IsRunning())
                continue;
            // Set before the action, so a one-shot reads as ended within it and its empty period
            // is not dereferenced below.
            timer->ended = !timer->period;
            Log::Guarded("a timer", timer->action);
            if (timer->IsRunning()) {
                // Counting from the due time keeps the rhythm: with period 0.5, a timer due at 1.0
                // and fired at 1.02 is next due at 1.5. Fired at 2.3 it is due at 2.3, so the
                // ticks of 1.5 and 2.0 merge into one in the next frame.
                timer->due = std::max(timer->due + *timer->period, now);
                Push(std::move(timer));
            }
        }
    }

    std::vector<Entry> heap_;
    long added_ = 0;
};

Timer Schedule(std::optional<Lifeline> owner, double first, std::optional<double> period,
               std::function<void()> action) {
    return Service<TimerQueue>().Add({Time::Now() + first, period, std::move(owner), std::move(action)});
}

} // namespace

void Timer::Cancel() const {
    if (const auto state = state_.lock())
        state->ended = true;
}

bool Timer::IsRunning() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

Timer After(double seconds, std::function<void()> action) {
    return Schedule(std::nullopt, seconds, std::nullopt, std::move(action));
}

Timer After(const Tracked& owner, double seconds, std::function<void()> action) {
    return Schedule(owner.Life(), seconds, std::nullopt, std::move(action));
}

Timer Every(double first, double period, std::function<void()> action) {
    return Schedule(std::nullopt, first, period, std::move(action));
}

Timer Every(const Tracked& owner, double first, double period, std::function<void()> action) {
    return Schedule(owner.Life(), first, period, std::move(action));
}

Timer EveryFrame(const Tracked& owner, std::function<void()> action) {
    return Every(owner, 0, 0, std::move(action));
}

int RunningTimerCount() {
    return Service<TimerQueue>().RunningCount();
}

} // namespace Engine
