#pragma once

#include "app/Prelude.h"

#include <functional>

/// Runs an action later on behalf of code that is not a component. The action runs even if whoever asked has gone,
/// unless the returned routine is stopped. An empty action, or a loop that could never run, gives a routine that is not
/// running.
namespace TWGame::DelayToInvoke {

using Action = std::function<void()>;

/// At least one frame later.
Routine DelayToInvokeBySecond(Action action, float delaySeconds);
Routine DelayToInvokeByFrame(Action action, int delayFrames);

Routine ActionLoopByTime(float duration, float interval, Action action);
Routine ActionLoopByCount(int loopCount, float interval, Action action);

} // namespace TWGame::DelayToInvoke
