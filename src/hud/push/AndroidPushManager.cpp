/*
 * Connects the messaging service to the game. After Firebase is ready, it registers its listeners,
 * starts the service and opens a notification channel. Tokens go on to the game server with
 * retries. The push that opened the app is kept either as a URL or as a message, and PushManager
 * reads it back through GetLastRespondedNotificationOpenUrl.
 */
#include "hud/push/AndroidPushManager.h"

#include "app/net/BaseUtilities.h"
#include "app/net/NetworkHelper.h"
#include "app/net/URLHelper.h"
#include "app/telemetry/ExceptionHelper.h"
#include "app/telemetry/FirebaseHelper.h"
#include "hud/push/PushManager.h"
#include "platform/Notifier.h"
#include "platform/Services.h"

namespace TWGame {
namespace {

constexpr int kTokenRetries = 5;
constexpr double kFirstRetrySeconds = 2;
constexpr double kRetryStepSeconds = 10;
/// A message that comes later than this after the start did not open the app.
constexpr double kOpeningMessageSeconds = 0.3;

} // namespace

Task<> AndroidPushManager::Init() {
    FirebaseHelper::Init();
    // Availability is known only once the initialisation has finished.
    co_await FirebaseHelper::WaitInitFinish();
    if (FirebaseHelper::IsAvailable())
        ExceptionHelper::Guarded([this] { RegisterListeners(); });
}

void AndroidPushManager::RegisterListeners() {
    // Taken before the listeners are added, as OnMessageReceived measures a message's age from
    // here.
    registerFirebaseListenersTime_ = Time::Now();
    Platform::PushMessaging& messaging = *Platform::Current().messaging;
    messaging.tokenReceived.Add(*this, [this](const std::string& token) { ReportToken(token); });
    messaging.messageReceived.Add(*this, [this](const auto& message) { OnMessageReceived(message); });
    messaging.openedByUrl.Add(*this, [this](const std::string& url) {
        // An empty URL must not wipe out one that was remembered earlier.
        if (!url.empty())
            lastOnNewIntentOpenURL_ = url;
    });
    // Comes after the listeners, so that nothing delivered on starting is missed.
    messaging.Start();

    const std::string name = BaseUtilities::AppName();
    Platform::Current().notifier->RegisterChannel({.id = name, .name = name, .description = name});
}

Task<> AndroidPushManager::ReportToken(std::string token) {
    if (token.empty())
        co_return;
    const Json body = {{"token", token}, {"enabled", true}};
    for (int attempt = 0;; ++attempt) {
        try {
            co_await NetworkHelper::Send(NetworkHelper::POSTRequest(URLHelper::PUSH_TOKEN, {}, body));
            co_return;
        } catch (const std::exception& error) {
            Log::Info("The push token was not reported: {}", error.what());
        }
        // Attempts run from 0 to 5, with waits of 2, 12, 22, 32 and 42 seconds between them: 110
        // seconds of waiting in all.
        if (attempt == kTokenRetries)
            co_return;
        // The wait stands outside the handler because C++ allows no co_await in a catch block.
        co_await Seconds(kFirstRetrySeconds + attempt * kRetryStepSeconds);
    }
}

void AndroidPushManager::OnMessageReceived(const Platform::PushMessaging::Message& message) {
    // Takes just the first message, and only within 0.3 seconds of registering.
    if (lastMessage_ || Time::Now() - registerFirebaseListenersTime_ >= kOpeningMessageSeconds)
        return;
    lastMessage_ = message;
    // A remembered URL would win over the message in the getter, so it is cleared before
    // PushManager is told to look.
    lastOnNewIntentOpenURL_.clear();
    PushManager::Instance().OnReceiveNotificationResponse();
}

std::string AndroidPushManager::GetLastRespondedNotificationOpenUrl() const {
    if (lastOnNewIntentOpenURL_.empty() && lastMessage_ && lastMessage_->contains("open_url"))
        return lastMessage_->at("open_url");
    return lastOnNewIntentOpenURL_;
}

} // namespace TWGame
