#pragma once

#include "app/SingletonMono.h"

#include <string>

namespace TWGame {

/// Starts push handling, and records it when a push with a "local:" URL has opened the app.
class PushManager : public SingletonMono<PushManager> {
public:
    void TryInit();

    /// Records the URL that opened the app, unless it was the last one recorded.
    void OnReceiveNotificationResponse();

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;

    std::string lastSendedOpenURL_;
};

} // namespace TWGame
