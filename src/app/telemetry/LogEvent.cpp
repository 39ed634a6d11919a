/*
 * Converts a telemetry record to and from JSON. ToJson and FromJson must agree on member names, or
 * records would lose data between launches. The upload form differs: it calls the time "timestamp"
 * and leaves out the retry count.
 */
#include "app/telemetry/LogEvent.h"

#include "app/net/BaseUtilities.h"

#include <utility>

namespace TWGame {
namespace {

using Engine::Json;

Json OrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

std::optional<std::string> OptionalText(const Json& json, const char* name) {
    // An absent member and a null both give nullopt, so the null that OrNull writes reads back as
    // no text. A member of another type makes get throw.
    const Json member = json.value(name, Json());
    return member.is_null() ? std::nullopt : std::optional(member.get<std::string>());
}

// Unset, these two are left out altogether, unlike open_url, which is written as null.
void AddReferAndExtra(Json& json, const LogEvent& record) {
    if (record.refer) {
        json["refer"] = *record.refer;
    }
    if (!record.extra.is_null()) {
        json["extra"] = record.extra;
    }
}

} // namespace

LogEvent::LogEvent(std::string logId)
    : logID(std::move(logId)), ts(ZOLT::Utility::BaseUtilities::GetTimeStamp()), isActive(true) {}

LogEvent LogEvent::FromJson(const Json& json) {
    LogEvent record;
    record.logID = OptionalText(json, "log_id").value_or("");
    // Here the default stands in only for an absent member; a null throws, as any other wrong type
    // does.
    record.ts = json.value("ts", std::int64_t{0});
    record.isActive = json.value("is_active", false);
    record.event = OptionalText(json, "event").value_or("");
    record.label = OptionalText(json, "label").value_or("");
    record.openURL = OptionalText(json, "open_url");
    record.refer = OptionalText(json, "refer");
    record.extra = json.value("extra", Json());
    record.retryCount = json.value("retry_count", 0);
    record.sessionId = OptionalText(json, "session_id").value_or("");
    return record;
}

Json LogEvent::ToJson() const {
    Json json = {
        {"log_id", logID}, {"ts", ts},       {"is_active", isActive},
        {"event", event},  {"label", label}, {"open_url", OrNull(openURL)},
    };
    AddReferAndExtra(json, *this);
    json["retry_count"] = retryCount;
    json["session_id"] = sessionId;
    return json;
}

Json LogEvent::ToUploadJson() const {
    Json json = {
        {"log_id", logID},       {"label", label}, {"session_id", sessionId},
        {"is_active", isActive}, {"event", event}, {"open_url", OrNull(openURL)},
        {"timestamp", ts},
    };
    AddReferAndExtra(json, *this);
    return json;
}

} // namespace TWGame
