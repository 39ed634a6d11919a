#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace TWGame {

/// An ad that a feature offers the player. Every step is optional, and none runs once the offer's owner is gone.
struct AdOffer {
    std::string refer; ///< the word under which the "game_ad" events are recorded

    // For the feature's own events, on either side of "display".
    std::function<void()> beforeDisplay;
    std::function<void()> afterDisplay;

    std::function<void()> onRewarded;    ///< when the ad has closed, before "rewarded" is recorded
    std::function<void()> afterRewarded; ///< after it is

    bool clicks = true; ///< false where the button that offers it plays its own click
};

/// With no ad ready, shows the toast "error_no_ad" with the error feedback and gives false. Otherwise plays the click
/// (as the offer says), records "display" and shows a rewarded ad, at whose close "rewarded" or "break" is recorded.
bool OfferRewardedAd(const Engine::Tracked& owner, const AdOffer& offer);

/// The same with an interstitial, which counts as rewarded however it closes and records "watch_done".
bool OfferInterstitialAd(const Engine::Tracked& owner, const AdOffer& offer);

} // namespace TWGame
