/*
 * Joins a category and an event name into one event and passes it to the engine log, the server
 * queue and the analytics service. Server records get fresh ids on their way to LogManager; the
 * platform services are looked up anew at each call. Two things outlive a call: the attribution
 * id, kept in an engine service, and the saved marks that hold back events meant to go out once.
 */
#include "app/telemetry/Tracker.h"

#include "app/net/BaseUtilities.h"
#include "app/net/UDIDManager.h"
#include "app/storage/Saved.h"
#include "app/telemetry/LogEvent.h"
#include "app/telemetry/LogManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextValue.h"
#include "engine/core/Uuid.h"
#include "platform/Analytics.h"
#include "platform/AppInfo.h"
#include "platform/Attribution.h"
#include "platform/Services.h"

#include <fmt/format.h>
#include <utility>

namespace TWGame {
namespace {

struct AttributionId {
    std::string cached;
};

// A pair under "level" adds "KeylevelValue" and then the value's text, with nothing between pairs;
// a null extra gives empty text.
std::string ExtraText(const Engine::Json& extra) {
    std::string text;
    for (const auto& [key, value] : extra.items()) {
        text += fmt::format("Key{}Value{}", key, Engine::TextOf(value));
    }
    return text;
}

} // namespace

void Tracker::SetupLogger() {
    InitUmeng();
    InitAF();
    LogManager::Init(LogConfig());
}

void Tracker::InitUmeng() {
    Platform::Services& platform = Platform::Current();
    platform.analytics->Start({.appKey = platform.settings.analyticsAppKey,
                               .channel = ZOLT::Utility::BaseUtilities::Channel(),
                               .logging = Platform::AppInfo::kIsDevelopmentBuild,
                               .encryptLogs = !Platform::AppInfo::kIsDevelopmentBuild});
}

void Tracker::InitAF() {
    if (const std::string udid = ZOLT::Global::UDIDManager::UDID(); !udid.empty()) {
        SetAFCustomerUserId(udid);
    }
}

void Tracker::Send(std::string_view category, std::string_view eventName, std::string_view label,
                   const TrackDetails& details) {
    if (category.empty() || eventName.empty() || label.empty()) {
        return;
    }
    const std::string name = fmt::format("{}_{}", category, eventName);
    Engine::Log::Info("uniteEvent: {},label: {},value: {},refer: {},extra: {}", name, label,
                      Engine::TextOf(details.value), details.refer.value_or(""), ExtraText(details.extra));
    ServerLog(name, label, details);
    SendUmeng(name, std::string(label));
}

// The ids and the retry count are written over whatever the caller filled in, so passing the same
// event twice makes two distinct records.
void Tracker::ServerLog(LogEvent logEvent) {
    logEvent.logID = UUID();
    logEvent.sessionId = UUID();
    logEvent.retryCount = 0;
    LogManager::OnEvent(std::move(logEvent));
}

void Tracker::ServerLog(std::string_view eventName, std::string_view label, const TrackDetails& details) {
    LogEvent record(UUID());
    record.event = eventName;
    record.label = label;
    record.refer = details.refer;
    // An extra that is no object, such as the null default, becomes an empty one so that the value
    // can be stored by key. With value 5, {"level": 3} becomes {"level": 3, "value": 5}; a "value"
    // already in extra is replaced.
    record.extra = details.extra.is_object() ? details.extra : Engine::Json::object();
    if (!details.value.is_null()) {
        record.extra["value"] = details.value;
    }
    record.sessionId = UUID();
    LogManager::OnEvent(std::move(record));
}

void Tracker::SendUmeng(const std::string& eventName, const std::string& label) {
    Platform::Current().analytics->SendEvent(eventName, label);
}

void Tracker::SendAF(const std::string& eventName, const AFValues& values) {
    Platform::Current().attribution->SendEvent(eventName, values);
}

void Tracker::SendAFOnce(const std::string& eventName, const AFValues& values) {
    const std::string key = "af_" + eventName;
    if (eventName.empty() || Saved::Int(key) != 0) {
        return;
    }
    // Marked before the send, so that a later call stops at the check above; "level_5" is marked
    // under "af_level_5".
    Saved::SetInt(key, 1);
    SendAF(eventName, values);
}

void Tracker::SetAFCustomerUserId(const std::string& id) {
    Platform::Current().attribution->SetCustomerUserId(id);
}

std::string Tracker::AppsFlyerId() {
    std::string& id = Engine::Service<AttributionId>().cached;
    // An empty id counts as not yet known, so the next call asks the service again.
    if (id.empty()) {
        id = Platform::Current().attribution->DeviceId();
    }
    return id;
}

std::string Tracker::UUID() {
    return Engine::NewCompactUuid();
}

} // namespace TWGame
