#include "app/startup/AppStatusPresenter.h"

#include "app/telemetry/LogManager.h"
#include "engine/core/Runtime.h"

namespace TWGame {

void AppStatusPresenter::Awake() {
    GetObject().SetParent(nullptr);
    // After every other handler: the game may never come back, and what they record must reach the queue file too.
    Runtime::Current().suspended.Add(*this, LogManager::OnAppPause);
}

} // namespace TWGame
