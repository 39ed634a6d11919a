/*
 * Stamps the time of each paid reward and saves it, after the caller's own reward handler has run.
 */
#include "ads/ManualADManager.h"

#include "app/net/BaseUtilities.h"
#include "app/storage/Saved.h"

namespace ZOLT::Ads {

using Utility::BaseUtilities;

void ManualADManager::Show(Handler reward, Handler close) {
    BaseAdLoaderManager::Show(
        [this, reward = std::move(reward)] {
            if (reward)
                reward();
            manualADRewardTS_ = BaseUtilities::GetTimestampInMS();
            TWGame::Saved::SetInt64(Keys::MANUAL_AD_REWARD_TS_KEY, *manualADRewardTS_);
        },
        std::move(close));
}

// Takes the later of the saved time and now, then keeps it until a reward replaces it: saved 5000
// and clock 3000 give 5000.
std::int64_t ManualADManager::ManualADRewardTS() {
    if (!manualADRewardTS_)
        manualADRewardTS_ =
            std::max(TWGame::Saved::Int64(Keys::MANUAL_AD_REWARD_TS_KEY), BaseUtilities::GetTimestampInMS());
    return *manualADRewardTS_;
}

} // namespace ZOLT::Ads
