/*
 * Checks for an opening URL at three moments: when the object starts, when the app resumes and
 * when AndroidPushManager reports a message. The checks may overlap, so the last recorded URL is
 * kept to avoid logging it twice in a row.
 */
#include "hud/push/PushManager.h"

#include "app/telemetry/ExceptionHelper.h"
#include "app/telemetry/LogEvent.h"
#include "app/telemetry/LogReaper.h"
#include "app/telemetry/Tracker.h"
#include "hud/push/AndroidPushManager.h"

namespace TWGame {

void PushManager::TryInit() {
    ExceptionHelper::Guarded([] { AndroidPushManager::Instance().Init(); });
}

void PushManager::Start() {
    GetObject().SetName("PushManager");
    OnReceiveNotificationResponse();
}

void PushManager::OnApplicationPause(bool paused) {
    if (!paused)
        OnReceiveNotificationResponse();
}

void PushManager::OnReceiveNotificationResponse() {
    const std::string url = AndroidPushManager::Instance().GetLastRespondedNotificationOpenUrl();
    if (!url.starts_with("local:") || url == lastSendedOpenURL_)
        return;
    // Stored before the logging, so a failure there does not lead to another try with the same
    // URL.
    lastSendedOpenURL_ = url;
    ExceptionHelper::Guarded([&url] {
        LogEvent record(Tracker::UUID());
        record.event = Tracker::Category::PUSH;
        record.label = "perform";
        record.openURL = url;
        Tracker::ServerLog(std::move(record));
        LogReaper::Instance().Report();
    });
}

} // namespace TWGame
