#pragma once

#include "engine/async/Task.h"

namespace TWGame {

/// Checks once a run whether the remote flags, crash reporting and push can work here, and lets them wait for that.
class FirebaseHelper {
public:
    /// Starts the check unless it has been started.
    static void Init();
    /// Over when the check has ended, with whatever outcome.
    static Engine::FrameWait WaitInitFinish();
    static bool IsAvailable();
};

} // namespace TWGame
