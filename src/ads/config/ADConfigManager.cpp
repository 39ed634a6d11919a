/*
 * Chooses the configuration for this run and fetches one for the next. The constructor takes the
 * cached record whole or else builds the default; nothing is merged between them. `FetchAsync`
 * reads the answer and passes it to `UpdateConfig`, which writes to storage and leaves `config_`
 * alone.
 */
#include "ads/config/ADConfigManager.h"

#include "app/net/NetworkHelper.h"
#include "app/net/URLHelper.h"
#include "app/storage/Saved.h"
#include "app/telemetry/ExceptionHelper.h"
#include "platform/Services.h"

namespace ZOLT::Ads {

using namespace TWGame;

namespace {

constexpr int kDefaultTimeoutSeconds = 30;

// Without a MoPub id the table has no such entry, and a lookup finds nothing. The interval sits
// among the ids because `AdmobADLoader` reads its own time-out from this table.
ADIDTable Ids(const std::string& admobId, const std::string& mopubId = {}) {
    ADIDTable ids;
    ids["admob"] = ToJson(ADIDItem::Issue(admobId));
    if (!mopubId.empty())
        ids["mopub"] = ToJson(ADIDItem::Issue(mopubId));
    ids["count_down_interval"] = kDefaultTimeoutSeconds;
    return ids;
}

ADMediationItem Entry(ADSource source, ADType type) {
    return {std::string(NameOf(source)), static_cast<int>(type)};
}

} // namespace

ADConfigManager::ADConfigManager()
    : config_(Saved::Read<std::optional<ADConfig>>(Keys::AD_CONFIG_KEY).value_or(GetDefalutADConfig())) {}

ADConfig ADConfigManager::GetDefalutADConfig() {
    using enum ADSource;
    using enum ADType;
    const Platform::AdUnitIds& ids = Platform::Current().settings.adUnitIds;
    const ADConfigItem passive{.interstitial = Ids(ids.admobPassiveInterstitial, ids.mopubPassiveInterstitial),
                               .mediation = std::vector{Entry(Mopub, Interstitial), Entry(Admob, Interstitial)},
                               .countdownInterval = kDefaultTimeoutSeconds};
    // The mediation order is the order of preference: the AdMob interstitial is shown only when
    // neither rewarded video is ready.
    const ADConfigItem manual{
        .rewardVideo = Ids(ids.admobManualRewarded, ids.mopubManualRewarded),
        .interstitial = Ids(ids.admobManualInterstitial),
        .mediation = std::vector{Entry(Mopub, RewardedVideo), Entry(Admob, RewardedVideo), Entry(Admob, Interstitial)},
        .countdownInterval = kDefaultTimeoutSeconds};
    return {passive, manual};
}

Task<> ADConfigManager::FetchAsync() {
    try {
        const HttpResponse response =
            co_await NetworkHelper::Send({.url = URLHelper::AssembleGetURLStr(URLHelper::ADS_CONFIG)});
        if (const auto data = NetworkHelper::DataInResponse(response)) {
            // Read into a local first, so a record that fails to parse leaves the cache as it was.
            ADConfig fetched;
            FromJson(*data, fetched);
            UpdateConfig(fetched);
        }
    } catch (const std::exception& error) {
        ExceptionHelper::Handle(error);
    }
}

void ADConfigManager::UpdateConfig(const ADConfig& config) {
    // A record with neither placement is dropped and the earlier cache stays. One with only
    // `passiveAd` is stored as it is, and a launch that reads it has no manual placement.
    if (config.passiveAd || config.manualAd)
        Saved::Write(Keys::AD_CONFIG_KEY, config);
}

} // namespace ZOLT::Ads
