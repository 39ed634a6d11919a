#pragma once

#include "app/Prelude.h"
#include "app/Singleton.h"
#include "platform/PushMessaging.h"

#include <optional>
#include <string>

namespace TWGame {

/// The game's side of the messaging service: it reports the device's token to the game server, and remembers the push
/// by which the app was opened.
class AndroidPushManager : public Singleton<AndroidPushManager> {
public:
    /// Registers nothing when the service is not available here. Never fails.
    Task<> Init();
    /// Tries six times, ever more slowly, then gives up quietly.
    Task<> ReportToken(std::string token);

    /// Empty when the app was not opened by a push with a URL.
    std::string GetLastRespondedNotificationOpenUrl() const;

private:
    void RegisterListeners();
    void OnMessageReceived(const Platform::PushMessaging::Message& message);

    std::optional<Platform::PushMessaging::Message> lastMessage_;
    std::string lastOnNewIntentOpenURL_;
    double registerFirebaseListenersTime_ = 0;
};

} // namespace TWGame
