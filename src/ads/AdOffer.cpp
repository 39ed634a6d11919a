/*
 * Carries an offer from the ready check to its recorded outcome. Both entry points pass a
 * placement to `Offer`, which runs the feature's steps around the events and leaves the rest to
 * the two callbacks given to `Show`. The steps depend on the owner's life, but the events are
 * recorded even when it has gone.
 */
#include "ads/AdOffer.h"

#include "ads/ADManager.h"
#include "app/helpers/GameHelper.h"
#include "app/telemetry/Tracker.h"
#include "app/ui/WeakTipDialog.h"

#include <memory>

namespace TWGame {
namespace {

using ZOLT::Ads::ADManager;
using ZOLT::Ads::BaseAdLoaderManager;

void Run(const std::function<void()>& step, const Lifeline& owner) {
    if (step && !owner.expired())
        step();
}

bool Offer(BaseAdLoaderManager* placement, const Lifeline& owner, const AdOffer& offer, std::string rewardedLabel,
           bool rewardedFromTheStart) {
    if (!placement || !placement->IsReady()) {
        Refuse("error_no_ad");
        return false;
    }
    // Copies the names, since the ad closes after this call has returned and `offer` is only
    // borrowed here.
    const auto track = [event = placement->LogEvent(), refer = offer.refer](std::string_view label) {
        Tracker::Send("game_ad", event, label, {.refer = refer});
    };
    if (offer.clicks)
        GameHelper::PlayClickSoundAndVibration();
    Run(offer.beforeDisplay, owner);
    track("display");
    Run(offer.afterDisplay, owner);

    // Shared by both callbacks: the reward only sets it, and the outcome is settled at the close.
    // An interstitial starts with true and so never records "break".
    const auto isRewarded = std::make_shared<bool>(rewardedFromTheStart);
    placement->Show([isRewarded] { *isRewarded = true; },
                    [isRewarded, owner, offer, track, rewardedLabel = std::move(rewardedLabel)] {
                        if (!*isRewarded)
                            return track("break");
                        Run(offer.onRewarded, owner);
                        track(rewardedLabel);
                        Run(offer.afterRewarded, owner);
                    });
    return true;
}

} // namespace

bool OfferRewardedAd(const Tracked& owner, const AdOffer& offer) {
    return Offer(ADManager::Instance().manualADManager.get(), owner.Life(), offer, "rewarded", false);
}

bool OfferInterstitialAd(const Tracked& owner, const AdOffer& offer) {
    return Offer(ADManager::Instance().passiveADManager.get(), owner.Life(), offer, "watch_done", true);
}

} // namespace TWGame
