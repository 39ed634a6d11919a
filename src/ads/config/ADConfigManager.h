#pragma once

#include "ads/config/ADConfig.h"
#include "app/Prelude.h"
#include "app/Singleton.h"

namespace ZOLT::Ads {

/// Owns the ad configuration. A run uses the cached one, or else the default; one that is fetched is only cached, and
/// so takes effect at the next launch.
class ADConfigManager : public Utility::Singleton<ADConfigManager> {
public:
    struct Keys {
        static constexpr char AD_CONFIG_KEY[] = "TW.StorageKeys.ADConfigManager.AD_CONFIG_KEY";
    };

    ADConfigManager();

    /// Built from the unit ids of the settings.
    static ADConfig GetDefalutADConfig();
    const ADConfig& Config() const { return config_; }

    void DidFinishLaunch() { FetchAsync(); }
    /// Never fails.
    Task<> FetchAsync();
    /// Caches a configuration that has at least one placement.
    static void UpdateConfig(const ADConfig& config);

private:
    ADConfig config_;
};

} // namespace ZOLT::Ads
