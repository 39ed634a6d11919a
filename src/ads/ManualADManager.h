#pragma once

#include "ads/BaseAdLoaderManager.h"

#include <cstdint>
#include <optional>

namespace ZOLT::Ads {

/// The rewarded ads that the player asks for. It remembers when one last paid.
class ManualADManager final : public BaseAdLoaderManager {
public:
    struct Keys {
        static constexpr char MANUAL_AD_REWARD_TS_KEY[] = "TW.StorageKeys.ManualADManager.MANUAL_AD_REWARD_TS_KEY";
    };

    ManualADManager() : BaseAdLoaderManager("manual") {}

    void Show(Handler reward, Handler close) override;

    /// Unix milliseconds. Until a reward is paid in this run, no earlier than the first time this was asked.
    std::int64_t ManualADRewardTS();

private:
    std::optional<std::int64_t> manualADRewardTS_;
};

} // namespace ZOLT::Ads
