#pragma once

#include "engine/core/Json.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace TWGame {

struct LogEvent;

/// What an event may carry beside its label. Only the game server gets these.
struct TrackDetails {
    Engine::Json value;
    std::optional<std::string> refer;
    Engine::Json extra; // an object
};

/// Records what the player does. An event goes three ways at once: to the engine log, to the telemetry queue of the
/// game server and to the analytics service. A few milestones go to the attribution service instead.
///
///     Tracker::Send("rubbish", "ground", "collect");
///     Tracker::Send("game_ad", "manual", "display", {.refer = "gate_update"});
///     Tracker::Send("attribute", "level", "up", {.extra = {{"level", level}}});
class Tracker {
public:
    struct Category {
        static constexpr std::string_view GROUND = "ground";
        static constexpr std::string_view NEST = "nest";
        static constexpr std::string_view RELIC = "relic";
        static constexpr std::string_view MINI_GAME = "mini_game";
        static constexpr std::string_view CONSTRUCTION = "construction";
        static constexpr std::string_view ATTRIBUTE = "attribute";
        static constexpr std::string_view RUBBISH = "rubbish";
        static constexpr std::string_view DIALOG = "dialog";
        static constexpr std::string_view SETTING = "setting";
        static constexpr std::string_view GAME_AD = "game_ad";
        static constexpr std::string_view GAME = "game";
        static constexpr std::string_view PUSH = "push";
    };

    using AFValues = std::map<std::string, std::string>;

    /// Starts analytics, attribution and the uploader. Harmless to repeat.
    static void SetupLogger();

    /// Records the event "category_eventName". Does nothing when one of the three texts is empty.
    static void Send(std::string_view category, std::string_view eventName, std::string_view label,
                     const TrackDetails& details = {});

    /// Queues a record for the game server alone, under new ids.
    static void ServerLog(LogEvent logEvent);
    static void ServerLog(std::string_view eventName, std::string_view label, const TrackDetails& details = {});

    static void SendUmeng(const std::string& eventName, const std::string& label);

    static void SendAF(const std::string& eventName, const AFValues& values = {});
    /// Sends it once for the whole installation.
    static void SendAFOnce(const std::string& eventName, const AFValues& values = {});
    static void SetAFCustomerUserId(const std::string& id);
    static std::string AppsFlyerId();

    /// 32 hexadecimal digits.
    static std::string UUID();

private:
    static void InitUmeng();
    static void InitAF();
};

} // namespace TWGame
