#pragma once

#include "app/Singleton.h"
#include "engine/async/Task.h"
#include "engine/core/Json.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace ZOLT::Global {

/// The free-form configuration that the game server hands out. A launch starts with the last one received, and one that
/// is fetched replaces it whole, at once.
class AppConfigManager : public Utility::Singleton<AppConfigManager> {
public:
    struct Keys {
        static constexpr const char* APP_CONFIG_KEY = "TW.StorageKeys.AppConfigManager.APP_CONFIG_KEY";
    };

    AppConfigManager();

    /// Fetches in the background.
    void DidFinishLaunch();
    /// Fetches with at most two requests of `timeout` seconds each. Never fails.
    Engine::Task<> DidFinishLaunchAsync(int timeout);

    bool ContainKey(const std::string& key) const;
    /// Null when there is no such key.
    Engine::Json TryGetValue(const std::string& key) const;
    std::optional<std::string> TryGetStringValue(const std::string& key) const;
    /// A value that is no number is reported.
    std::optional<double> TryGetNumValue(const std::string& key) const;

    /// The constant of the request signature: the server's if it sent one that fits, else that of the settings.
    std::int32_t Jmo() const;
    /// While true, the level-up dialog never leads to the rating prompt.
    bool SHMS() const;

private:
    void Adopt(const Engine::Json& fetched);

    Engine::Json configs_;
};

} // namespace ZOLT::Global
