#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace TWGame {

/// One record of the telemetry queue.
struct LogEvent {
    LogEvent() = default;
    /// An active record made now.
    explicit LogEvent(std::string logId);

    /// As the queue file holds it. Reading throws when a member is of the wrong kind.
    static LogEvent FromJson(const Engine::Json& json);
    Engine::Json ToJson() const;
    /// As the game server takes it.
    Engine::Json ToUploadJson() const;

    std::string logID;
    std::int64_t ts = 0; // Unix milliseconds on the device clock
    bool isActive = false;
    std::string event;
    std::string label;
    std::optional<std::string> openURL;
    std::optional<std::string> refer;
    Engine::Json extra;          // an object, or null for none
    std::int32_t retryCount = 0; // failed uploads so far
    std::string sessionId;
};

} // namespace TWGame
