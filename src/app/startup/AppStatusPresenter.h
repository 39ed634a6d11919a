#pragma once

#include "app/SingletonMono.h"

namespace TWGame {

/// Outlives the splash scene, and flushes the telemetry queue whenever the app goes to the background.
class AppStatusPresenter : public SingletonMono<AppStatusPresenter> {
private:
    void Awake() override;
};

} // namespace TWGame
