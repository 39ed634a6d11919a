/*
 * Runs the platform's dependency check once and keeps its outcome in a shared CheckState. Init
 * starts it, and waiters watch initFinish before they ask IsAvailable, which is false until then.
 */
#include "app/telemetry/FirebaseHelper.h"

#include "app/telemetry/ExceptionHelper.h"
#include "engine/core/Runtime.h"
#include "platform/DependencyCheck.h"
#include "platform/Services.h"

#include <utility>

namespace TWGame {
namespace {

struct CheckState {
    bool started = false;
    bool initFinish = false;
    bool isAvailable = false;
};

Engine::Task<> CheckAsync() {
    auto& state = Engine::Service<CheckState>();
    try {
        state.isAvailable = co_await Platform::Current().dependencyCheck->CheckAndFix();
    } catch (const std::exception& error) {
        ZOLT::Global::ExceptionHelper::Handle(error);
    }
    // Set after a failure too, with isAvailable still false; otherwise everyone in WaitInitFinish
    // would wait for good.
    state.initFinish = true;
}

} // namespace

void FirebaseHelper::Init() {
    // The flag is raised before the check starts, so a second Init during the check does nothing.
    if (!std::exchange(Engine::Service<CheckState>().started, true)) {
        CheckAsync();
    }
}

Engine::FrameWait FirebaseHelper::WaitInitFinish() {
    return Engine::Until([] { return Engine::Service<CheckState>().initFinish; });
}

bool FirebaseHelper::IsAvailable() {
    return Engine::Service<CheckState>().isAvailable;
}

} // namespace TWGame
