#pragma once

#include "ads/ADException.h"
#include "ads/config/ADConfig.h"
#include "app/Prelude.h"
#include "platform/AdEvent.h"

#include <string>

namespace ZOLT::Ads {

/// Loads and shows one type of ad from one network. All of its events come on the main thread; destroying it ends them.
class BaseAdLoader : public Tracked {
public:
    using ErrorHandler = std::function<void(const ADException&)>;

    BaseAdLoader(ADSource adSource, ADType adType) : source(adSource), type(adType) {}
    virtual ~BaseAdLoader() = default;

    virtual bool IsReady() const = 0;
    /// Starts a load, or finishes at once if it can answer. A request during a load gets no answer of its own.
    virtual void Request(const std::string& itemID) = 0;
    /// Ends in `closeHandler`, or else in `errerHandler` when the ad cannot be shown.
    virtual void Show(ErrorHandler errerHandler) = 0;

    const ADSource source;
    const ADType type;
    std::string logEvent; ///< the placement's name in the "ad" events

    Event<const ADException*> finishHandler; ///< a load has ended: null when an ad is ready
    Event<> closeHandler;
    Event<> rewardHandler;

protected:
    Platform::AdFormat Format() const {
        return type == ADType::RewardedVideo ? Platform::AdFormat::RewardedVideo : Platform::AdFormat::Interstitial;
    }

    void FailLoad(const char* reason, const std::string& networkMessage = {}) const {
        const ADLoadErrorException error(reason, networkMessage);
        finishHandler(&error);
    }

    /// The ad is on screen until `EndShow`. One that has sent no close in 45 s ends as if it could not be shown.
    void BeginShow(ErrorHandler errerHandler);
    /// Tells whether an ad was on screen.
    bool EndShow();
    /// Ends the show in `errerHandler`: the close and the reward that the network may still send come too late.
    void AbandonShow(const ADException& error);

    bool isShowing_ = false;
    bool isAbandoned_ = false;

private:
    Timer showTimerToken_;
    ErrorHandler errerHandler_;
};

} // namespace ZOLT::Ads
