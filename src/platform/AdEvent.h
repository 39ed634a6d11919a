#pragma once

namespace Platform {

enum class AdFormat { Interstitial, RewardedVideo };

/// What an ad kit reports of an ad. The two failures come with the network's message.
enum class AdEvent { Loaded, FailedToLoad, Expired, Shown, FailedToShow, Rewarded, Closed };

} // namespace Platform
