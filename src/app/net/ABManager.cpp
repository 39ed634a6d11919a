/*
 * Keeps a table of flags that starts with built-in values and is overwritten once a background
 * fetch has activated the remote ones. The getters read the table through text and fall back when
 * a value is missing or unreadable. Score levels, notification hours and the fetch interval are
 * also saved, so they outlast the run. The table is shared through Service<Flags>, and GetABDict
 * hands out a reference that can change it.
 */
#include "app/net/ABManager.h"

#include "app/storage/Saved.h"
#include "app/telemetry/CrashlyticsHelper.h"
#include "app/telemetry/ExceptionHelper.h"
#include "app/telemetry/FirebaseHelper.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextValue.h"
#include "platform/RemoteConfig.h"
#include "platform/Services.h"

#include <nlohmann/json.hpp>
#include <string>

namespace TWGame {
namespace {

using Engine::Service;
using Platform::RemoteConfig;
using ZOLT::Game::ExceptionHelper;
using Keys = ABManager::Keys;

constexpr const char* kDefaultScoreConfig = "7, 12, 15";
constexpr std::int64_t kDefaultLinerInterval = 60;
constexpr std::int64_t kLinerIntervalOnError = 80;

// The levels last received from the remote side outrank the built-in ones, so they hold even
// before or without a fetch.
std::string StoredScoreConfig() {
    const std::string levels = Saved::Text(Keys::SCORE_CONFIG_KEY);
    return levels.empty() ? kDefaultScoreConfig : levels;
}

struct Flags {
    Engine::Json abDict = {
        {Keys::KEY_LINER_CLOSE_BUTTON_SHOW_KEY, false},
        {Keys::KEY_LINER_INTERVAL_KEY, kDefaultLinerInterval},
        {Keys::SCORE_CONFIG_KEY, StoredScoreConfig()},
        {Keys::KEY_LINER_COMING_WITHOUT_DIALOG, false},
    };
    bool fetched = false;
};

// Going through text lets one parser read a flag whether it is held as a JSON boolean, a number or
// a string. at() throws for an unknown key, which the callers turn into their fallback.
std::string FlagText(const char* key) {
    return Engine::TextOf(ABManager::GetABDict().at(key));
}

bool BooleanFlag(const char* key) {
    return ExceptionHelper::ValueOr(false, [key] { return Engine::ParseBoolean(FlagText(key)); });
}

std::vector<int> ParseIntegers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string_view piece : Engine::Split(text, ',')) {
        numbers.push_back(Engine::ParseNumber<int>(piece));
    }
    return numbers;
}

// Missing, unreadable and zero all lead to the default interval. Text that is present but
// unreadable is also set aside under its reason.
std::uint64_t StoredFetchInterval() {
    const std::string text = Saved::Text(Keys::PREF_KEY_MINIMUM_FETCH_INTERVAL_KEY);
    const auto interval = Engine::TryParseNumber<std::uint64_t>(text);
    if (!interval && !text.empty())
        Saved::KeepAside(Keys::PREF_KEY_MINIMUM_FETCH_INTERVAL_KEY, "it is not an unsigned 64-bit integer");
    return interval.value_or(0) != 0 ? *interval : ABManager::DEFAULT_MINIMUM_FETCH_INTERVAL;
}

// Hands the current flags to the remote configuration as defaults, so a key the server does not
// set reads back unchanged. The largest unsigned interval is written as "-1", and the cast in
// AdoptActiveValues turns it back into the same number.
RemoteConfig::Values Defaults(std::uint64_t fetchInterval) {
    // As a signed number, which is how it will be read back.
    RemoteConfig::Values defaults{
        {Keys::KEY_MINIMUM_FETCH_INTERVAL_KEY, std::to_string(static_cast<std::int64_t>(fetchInterval))}};
    for (const auto& [key, value] : ABManager::GetABDict().items()) {
        defaults[key] = Engine::TextOf(value);
    }
    return defaults;
}

void CopyFlags(const RemoteConfig& remote) {
    Engine::Json& flags = ABManager::GetABDict();
    flags[Keys::KEY_LINER_CLOSE_BUTTON_SHOW_KEY] = remote.GetBoolean(Keys::KEY_LINER_CLOSE_BUTTON_SHOW_KEY);
    flags[Keys::KEY_LINER_INTERVAL_KEY] = remote.GetInteger(Keys::KEY_LINER_INTERVAL_KEY);
    flags[Keys::KEY_LINER_COMING_WITHOUT_DIALOG] = remote.GetBoolean(Keys::KEY_LINER_COMING_WITHOUT_DIALOG);
    // An empty list neither replaces the levels in use nor the saved ones.
    if (const std::string levels = remote.GetString(Keys::SCORE_CONFIG_KEY); !levels.empty()) {
        flags[Keys::SCORE_CONFIG_KEY] = levels;
        Saved::SetText(Keys::SCORE_CONFIG_KEY, levels);
    }
}

void StoreNotificationHours(const std::string& text) {
    if (text.empty()) {
        return;
    }
    // Both hours are stored together or not at all: "9,21" sets 9 and 21, while "9" or "9,12,21"
    // leaves the earlier pair.
    if (const std::vector<int> hours = ParseIntegers(text); hours.size() == 2) {
        Saved::SetInt(Keys::EARLIEST_HOUR_KEY, hours[0]);
        Saved::SetInt(Keys::LATEST_HOUR_KEY, hours[1]);
    }
}

void AdoptActiveValues(RemoteConfig& remote) {
    const auto fetchInterval = static_cast<std::uint64_t>(remote.GetInteger(Keys::KEY_MINIMUM_FETCH_INTERVAL_KEY));
    CopyFlags(remote);
    StoreNotificationHours(remote.GetString(Keys::NOTIFICATION_TIME_CONFIG_KEY));
    Saved::SetText(Keys::PREF_KEY_MINIMUM_FETCH_INTERVAL_KEY, std::to_string(fetchInterval));
    // Set only after the flags and saved values are in place, so an error thrown on the way leaves
    // IsFetched false.
    Service<Flags>().fetched = true;
    remote.SetMinimumFetchInterval(fetchInterval);
}

// Catches errors itself because Init drops the task and nobody awaits its outcome. After a failure
// the flags keep whatever values they had by then.
Engine::Task<> FetchAsync() {
    try {
        FirebaseHelper::Init();
        co_await FirebaseHelper::WaitInitFinish();
        // Without Firebase the built-in flags stay, IsFetched stays false and crash reporting is
        // not switched on.
        if (!FirebaseHelper::IsAvailable()) {
            co_return;
        }
        CrashlyticsHelper::SetAvailable();

        RemoteConfig& remote = *Platform::Current().remoteConfig;
        const std::uint64_t fetchInterval = StoredFetchInterval();
        // The interval and the defaults are awaited before the fetch: the one governs whether
        // cached values are still fresh enough, the other fills the keys that the server leaves
        // out.
        co_await remote.SetMinimumFetchInterval(fetchInterval);
        co_await remote.SetDefaults(Defaults(fetchInterval));
        co_await remote.FetchAndActivate();
        AdoptActiveValues(remote);
    } catch (const std::exception& error) {
        Engine::Log::Info("FirebaseRemoteConfig Error : {}", error.what());
        ExceptionHelper::Handle(error);
    }
}

} // namespace

void ABManager::Init() {
    FetchAsync();
}

bool ABManager::IsFetched() {
    return Service<Flags>().fetched;
}

Engine::Json& ABManager::GetABDict() {
    return Service<Flags>().abDict;
}

bool ABManager::NeedLinerCloseButtonShow() {
    return BooleanFlag(Keys::KEY_LINER_CLOSE_BUTTON_SHOW_KEY);
}

// The two fallbacks differ: 60 is the flag's starting value, while 80 is returned when the flag
// cannot be read.
std::int64_t ABManager::LinerInterval() {
    return ExceptionHelper::ValueOr(kLinerIntervalOnError, [] {
        return Engine::ParseNumber<std::int64_t>(FlagText(Keys::KEY_LINER_INTERVAL_KEY));
    });
}

bool ABManager::LinerComingWithoutDialog() {
    return BooleanFlag(Keys::KEY_LINER_COMING_WITHOUT_DIALOG);
}

std::vector<int> ABManager::ScoreConfigList() {
    // If one piece of the list fails to parse, the whole list is replaced by 7, 12 and 15.
    return ExceptionHelper::ValueOr(ParseIntegers(kDefaultScoreConfig), [] {
        return ParseIntegers(GetABDict().at(Keys::SCORE_CONFIG_KEY).get<std::string>());
    });
}

} // namespace TWGame
