/*
 * Imitates an ad network for both kits. Load answers through a timer and Play through an AdCard,
 * each by way of the caller's Report, and `fault` picks where the exchange goes wrong.
 */
#include "platform/local/LocalAdNetwork.h"

#include "engine/assets/Assets.h"
#include "engine/async/Timers.h"
#include "platform/Services.h"
#include "platform/local/AdCard.h"

namespace Platform {
namespace {

bool IsKnown(const std::string& unitId) {
    const AdUnitIds& ids = Current().settings.adUnitIds;
    return unitId == ids.admobManualRewarded || unitId == ids.admobManualInterstitial ||
           unitId == ids.admobPassiveInterstitial || unitId == ids.mopubManualRewarded ||
           unitId == ids.mopubPassiveInterstitial;
}

} // namespace

void LocalAdNetwork::Load(const Engine::Tracked& owner, const std::string& unitId, Report report) const {
    if (fault == Fault::NeverAnswers)
        return;
    // An unknown unit is named before a fault is looked at, and an empty text stands for success.
    const std::string error = !IsKnown(unitId) ? "Unknown ad unit" : fault == Fault::FailsToLoad ? "No fill" : "";
    Engine::After(owner, loadSeconds, [error, report = std::move(report)] {
        report(error.empty() ? AdEvent::Loaded : AdEvent::FailedToLoad, error);
    });
}

void LocalAdNetwork::Play(const Engine::Tracked& owner, AdFormat format, Report report) const {
    if (fault == Fault::FailsToPlay) {
        Engine::After(owner, 0, [report = std::move(report)] { report(AdEvent::FailedToShow, "Playback error"); });
        return;
    }
    report(AdEvent::Shown, "");
    // The card may outlast the owner, and the report may point into it, so the owner's life is
    // checked before anything is reported.
    Engine::Instantiate(AdCard::kTemplate).Require<AdCard>().onEnd =
        [life = owner.Life(), format, report, isMute = fault == Fault::NeverCloses](bool watchedToTheEnd) {
            if (isMute || life.expired())
                return;
            // The reward comes before the closing. A rewarded video closed early, or an
            // interstitial, reports Closed alone.
            if (watchedToTheEnd && format == AdFormat::RewardedVideo)
                report(AdEvent::Rewarded, "");
            report(AdEvent::Closed, "");
        };
}

} // namespace Platform
