/*
 * Starts the ad networks at launch and brings the two placements in line with the configuration.
 * `DidFinishLaunch` runs `ConfigUpdated`, which hands each optional item to `Configure`; that
 * creates, updates or drops the placement and then starts a load. The networks are initialised
 * first because this load is requested at once.
 */
#include "ads/ADManager.h"

#include "ads/config/ADConfigManager.h"
#include "ads/networks/AdmobPlatform.h"
#include "ads/networks/MopubPlatform.h"
#include "app/telemetry/Tracker.h"

namespace ZOLT::Ads {
namespace {

template <typename Placement>
void Configure(std::unique_ptr<Placement>& placement, const std::optional<ADConfigItem>& item) {
    if (!item)
        return placement.reset();
    if (!placement)
        placement = std::make_unique<Placement>();
    // `Update` must come first: a new placement has no loader until then, and `PreloadIfNeeded`
    // would do nothing.
    placement->Update(*item);
    placement->PreloadIfNeeded();
}

} // namespace

void ADManager::DidFinishLaunch() {
    AdmobPlatform::Instance().Init();
    MopubPlatform::Instance().Init();
    ConfigUpdated();
}

void ADManager::ConfigUpdated() {
    const ADConfig& config = ADConfigManager::Instance().Config();
    Configure(passiveADManager, config.passiveAd);
    Configure(manualADManager, config.manualAd);
}

void ADManager::SendLog(std::string_view eventName, std::string_view label) {
    TWGame::Tracker::Send("ad", eventName, label);
}

void ADManager::SendLog(std::string_view eventName, std::string_view label, std::string_view platform,
                        std::string_view mediation, std::string_view ilrd) {
    TWGame::Tracker::Send("ad", eventName, label,
                          {.extra = {{"ad_platform", platform}, {"ad_mediation", mediation}, {"ad_ilrd", ilrd}}});
}

} // namespace ZOLT::Ads
