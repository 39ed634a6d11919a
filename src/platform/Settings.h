#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Platform {

struct AdUnitIds {
    std::string admobManualRewarded;
    std::string admobManualInterstitial;
    std::string admobPassiveInterstitial;
    std::string mopubManualRewarded;
    std::string mopubPassiveInterstitial;
};

/// The addresses, keys and ids that belong to a deployment rather than to the game. None is built into the code: the
/// defaults are the resource "Settings/Default", and a settings file overrides the members that it names.
struct Settings {
    std::string baseUrl; // without a trailing slash; empty for the in-process stand-in server
    std::string webSite; // without a trailing slash
    std::string feedbackAddress;
    std::string analyticsAppKey;
    std::int32_t signatureConstant = 0;
    AdUnitIds adUnitIds;
    std::string adIdSalt;
};

Settings DefaultSettings();

/// The defaults, overridden by `file`; when none is named, by "settings.json" in the data folder if there is one.
/// Throws one line fit for the player when the file is missing, unreadable or holds something that cannot be used.
Settings LoadSettings(const std::filesystem::path& dataFolder, const std::filesystem::path& file = {});

} // namespace Platform
