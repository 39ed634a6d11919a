/*
 * Runs delayed and repeated actions as routines of one shared component, made on first use. The
 * public functions check their arguments, then hand the action to RunAfter for a single run or to
 * Loop for repeats.
 */
#include "app/DelayToInvoke.h"

#include <limits>
#include <utility>

namespace TWGame::DelayToInvoke {
namespace {

class TaskBehaviour : public Component {
public:
    Routine RunAfter(FrameWait wait, Action action) {
        co_await wait;
        action();
    }

    Routine Loop(int count, double duration, float interval, Action action) {
        const double end = Time::Now() + duration;
        for (int run = 0; run < count; ++run) {
            co_await Seconds(interval);
            // Tested after the wait, so no run falls on or past the end: a duration of 1 s with an
            // interval of 0.3 s runs at about 0.3, 0.6 and 0.9 s, and stops at 1.2 s.
            if (Time::Now() >= end)
                break;
            action();
        }
    }
};

struct Host {
    Ref<TaskBehaviour> taskBehaviour = Object::Create("DelayToInvoke").Add<TaskBehaviour>();
};

TaskBehaviour& TheHost() {
    return *Service<Host>().taskBehaviour;
}

} // namespace

Routine DelayToInvokeBySecond(Action action, float delaySeconds) {
    return action ? TheHost().RunAfter(Seconds(delaySeconds), std::move(action)) : Routine();
}

Routine DelayToInvokeByFrame(Action action, int delayFrames) {
    return action ? TheHost().RunAfter(Frames(delayFrames), std::move(action)) : Routine();
}

Routine ActionLoopByTime(float duration, float interval, Action action) {
    if (!action || interval <= 0 || duration < interval)
        return {};
    return TheHost().Loop(std::numeric_limits<int>::max(), duration, interval, std::move(action));
}

Routine ActionLoopByCount(int loopCount, float interval, Action action) {
    if (!action || interval <= 0 || loopCount < 1)
        return {};
    // An infinite duration puts the end at infinity, so only the count stops the loop.
    return TheHost().Loop(loopCount, std::numeric_limits<double>::infinity(), interval, std::move(action));
}

} // namespace TWGame::DelayToInvoke
