#pragma once

#include "app/Table.h"
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records of the ad configuration.
namespace ZOLT::Ads {

enum class ADType { Interstitial = 0, RewardedVideo = 1, Batch = 3, Unkonwn = -100 };

/// The ad networks. Only the first two have loaders; the third stands for a whole batch.
enum class ADSource { Admob, Mopub, Metiation, Pangle };

std::string_view NameOf(ADSource source);

/// An ADIDItem under each source's name, and perhaps the loaders' own "count_down_interval".
using ADIDTable = TWGame::Table<Engine::Json>;

/// An ad unit id, with the proof that it was issued for this game.
struct ADIDItem {
    std::string id;
    std::string checkID;

    /// Nothing for an entry that is missing, or that cannot be read, which is reported.
    static std::optional<ADIDItem> ConvertFrom(const ADIDTable& table, ADSource source);
    /// With the check id that the salt of the settings gives.
    static ADIDItem Issue(const std::string& id);
    bool IsValid() const;

    void Members(auto& member) {
        member("id", id);
        member("check_id", checkID);
    }
};

struct ADMediationItem {
    std::optional<std::string> source;
    int type = 0;

    std::optional<ADSource> Source() const;
    ADType Type() const;

    void Members(auto& member) {
        member("source", source);
        member("type", type);
    }
};

/// One placement.
struct ADConfigItem {
    bool disable = false; ///< kept, but not obeyed
    std::optional<ADIDTable> rewardVideo;
    std::optional<ADIDTable> interstitial;
    std::optional<std::vector<ADMediationItem>> mediation; ///< most preferred first
    int countdownInterval = 0;                             ///< seconds that a load cycle may take
    int retryBaseInterval = 0;                             ///< seconds; 0 or less leaves the built-in base

    /// Empty when the placement has none for that type.
    ADIDTable IdsFor(ADType type) const;

    void Members(auto& member) {
        member("disable", disable);
        member("reward_video", rewardVideo);
        member("interstitial", interstitial);
        member("mediation", mediation);
        member("count_down_interval", countdownInterval);
        member("retry_base_interval", retryBaseInterval);
    }
};

/// A placement that is absent here does not exist.
struct ADConfig {
    std::optional<ADConfigItem> passiveAd;
    std::optional<ADConfigItem> manualAd;

    void Members(auto& member) {
        member("passive_ad", passiveAd);
        member("manual_ad", manualAd);
    }
};

} // namespace ZOLT::Ads
