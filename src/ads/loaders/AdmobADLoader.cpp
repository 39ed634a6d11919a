/*
 * Takes one ad object through load, show and close. `Request` creates it and starts its time-out;
 * its events reach `Handle` by way of the main thread's inbox and become the finish, reward and
 * close events that the batch listens to. The show state lives in `BaseAdLoader`, so `BeginShow`
 * must run before the ad can report a close.
 */
#include "ads/loaders/AdmobADLoader.h"

#include "ads/ADManager.h"
#include "app/net/BaseUtilities.h"
#include "engine/async/MainThread.h"
#include "platform/Services.h"

namespace ZOLT::Ads {

using Platform::AdEvent;
using Utility::BaseUtilities;

AdmobADLoader::AdmobADLoader(ADType adType, const ADIDTable& config) : BaseAdLoader(ADSource::Admob, adType) {
    // Anything but a JSON integer, such as 20.5 or a string, leaves the built-in 30 seconds.
    if (const Json* seconds = config.Find("count_down_interval"); seconds && seconds->is_number_integer())
        timeoutSecond_ = Saturate<int>(seconds->get<double>());
}

void AdmobADLoader::Request(const std::string& itemID) {
    if (itemID.empty())
        return FailLoad(ADLoadErrorException::InvalidID);
    // Comes before the creation below, which would replace the ad on screen.
    if (isShowing_)
        return FailLoad(ADLoadErrorException::IsShowing);
    if (IsReady())
        return finishHandler(nullptr);
    if (std::exchange(isLoading_, true))
        return;

    // May be called on another thread, so it only posts. Whether the loader still exists and the
    // number is current is checked on the main thread, when the event is handled.
    const auto onAnyThread = [inbox = Service<MainThread>().Inbox(), self = Ref(*this),
                              number = ++adNumber_](AdEvent event, const std::string& message) {
        inbox->Post([=] {
            if (self && self->adNumber_ == number)
                self->Handle(event, message.empty() ? "No Message" : message);
        });
    };
    // The time-out of an earlier load must not end this one.
    loadTimerToken_.Cancel();
    ad_ = Platform::Current().admob->CreateAd(Format(), itemID, onAnyThread);
    startRequestTime_ = BaseUtilities::GetTimeStamp();
    ad_->Load();
    loadTimerToken_ = After(*this, timeoutSecond_, [this] { FireTimeout(); });
}

void AdmobADLoader::Show(ErrorHandler errerHandler) {
    if (!IsReady()) {
        if (errerHandler)
            errerHandler(ADCanNotDisplayException(ADCanNotDisplayException::NotReady));
        return;
    }
    // The ad may be loaded while its `Loaded` event still waits in the inbox, with the flag still
    // set.
    isLoading_ = false;
    BeginShow(std::move(errerHandler));
    ad_->Show();
}

void AdmobADLoader::Handle(AdEvent event, const std::string& message) {
    switch (event) {
    case AdEvent::Loaded:
        EndLoad("load_duration_");
        return finishHandler(nullptr);
    case AdEvent::FailedToLoad:
        EndLoad("load_duration_fail_");
        return FailLoad(ADLoadErrorException::PlatformError, message);
    case AdEvent::FailedToShow:
        loadTimerToken_.Cancel();
        return AbandonShow(ADException(message));
    case AdEvent::Rewarded:
        if (!isAbandoned_)
            rewardHandler();
        return;
    case AdEvent::Closed:
        // False after an abandoned show, whose end has been reported already; a late close is then
        // dropped.
        if (EndShow())
            closeHandler();
        return;
    case AdEvent::Shown: // counted from the call to show, so that a late one cannot hold a show that has ended
    case AdEvent::Expired:
        return;
    }
}

void AdmobADLoader::EndLoad(std::string_view durationLabel) {
    constexpr std::int64_t kLongestCountedSeconds = 10;
    isLoading_ = false;
    // A clock set back counts as 0. Whole seconds are named up to 10: 3700 ms gives "3", 10999 ms
    // "10" and 12000 ms "10+".
    const std::int64_t seconds = std::max<std::int64_t>(BaseUtilities::GetTimeStamp() - startRequestTime_, 0) / 1000;
    ADManager::SendLog(logEvent, fmt::format("{}{}{}", durationLabel, std::min(seconds, kLongestCountedSeconds),
                                             seconds > kLongestCountedSeconds ? "+" : ""));
    loadTimerToken_.Cancel();
}

void AdmobADLoader::FireTimeout() {
    isLoading_ = false;
    ad_.reset();
    // If ad 4 times out, the number moves to 5 and a `Loaded` of ad 4 still on its way is ignored;
    // the next load makes ad 6.
    ++adNumber_;
    FailLoad(ADLoadErrorException::Timeout);
}

} // namespace ZOLT::Ads
