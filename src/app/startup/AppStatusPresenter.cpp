#include "app/startup/AppStatusPresenter.h"

#include "app/telemetry/LogManager.h"

namespace TWGame {

void AppStatusPresenter::Awake() {
    GetObject().SetParent(nullptr);
}

void AppStatusPresenter::OnApplicationPause(bool paused) {
    if (paused)
        LogManager::OnAppPause();
}

} // namespace TWGame
