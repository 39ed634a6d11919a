/*
 * Carries one loader's requests and shows to the program-wide MoPub kit and turns the kit's events
 * into handler calls. Request passes a unit on once its plugins are loaded; the answer comes back
 * through the subscription made in the constructor, which filters events and hands them to Handle.
 * Request sets isLoading_ and a load result clears it, and Show needs IsReady.
 */
#include "ads/loaders/MopubADLoader.h"

#include "ads/networks/MopubPlatform.h"
#include "platform/MopubKit.h"
#include "platform/Services.h"

namespace ZOLT::Ads {
namespace {

using Platform::AdEvent;

} // namespace

MopubADLoader::MopubADLoader(ADType adType) : BaseAdLoader(ADSource::Mopub, adType) {
    Platform::Current().mopub->reported.Add(
        *this, [this](Platform::AdFormat format, const std::string& unitId, AdEvent event, const std::string& message) {
            if (format == Format() && unitId == currentItemID_)
                Handle(event, message);
        });
}

bool MopubADLoader::IsReady() const {
    return MopubPlatform::Instance().IsPluginsReady(currentItemID_) &&
           Platform::Current().mopub->IsReady(Format(), currentItemID_) && !isLoading_;
}

void MopubADLoader::Request(const std::string& itemID) {
    if (itemID.empty())
        return FailLoad(ADLoadErrorException::InvalidID);
    if (!MopubPlatform::Instance().IsPluginsReady(itemID)) {
        // One wait runs at a time: a request made meanwhile is dropped, and the wait goes on with
        // the id it began with.
        if (!waitForPlugins_.IsRunning())
            waitForPlugins_ = RequestOncePluginsAreLoaded(itemID);
        return;
    }
    if (IsReady())
        return finishHandler(nullptr);
    // The order of the test matters: during a show the left side settles it, so isLoading_ is not
    // set without a request whose answer would clear it.
    if (isShowing_ || std::exchange(isLoading_, true))
        return;
    currentItemID_ = itemID;
    Platform::Current().mopub->Request(Format(), currentItemID_);
}

Task<> MopubADLoader::RequestOncePluginsAreLoaded(std::string itemID) {
    // LoadPlugins records the id before it finishes, so the Request below gets past the plugin
    // check instead of starting another wait.
    co_await MopubPlatform::Instance().LoadPlugins(Format(), itemID);
    Request(itemID);
}

void MopubADLoader::Show(ErrorHandler errerHandler) {
    if (!IsReady()) {
        if (errerHandler)
            errerHandler(ADCanNotDisplayException(ADCanNotDisplayException::NotReady));
        return;
    }
    BeginShow(std::move(errerHandler));
    Platform::Current().mopub->Show(Format(), currentItemID_);
}

void MopubADLoader::Handle(AdEvent event, const std::string& message) {
    switch (event) {
    case AdEvent::Loaded:
        // Cleared before the handler runs, since IsReady is false while it is set.
        isLoading_ = false;
        return finishHandler(nullptr);
    case AdEvent::FailedToLoad:
        isLoading_ = false;
        return FailLoad(ADLoadErrorException::PlatformError,
                        type == ADType::Interstitial ? "Mopub errorCode : " + message : message);
    case AdEvent::FailedToShow:
        AbandonShow(ADCanNotDisplayException(ADCanNotDisplayException::Other, message));
        return Request(currentItemID_);
    case AdEvent::Rewarded:
        if (!isAbandoned_)
            rewardHandler();
        return;
    case AdEvent::Closed:
        if (EndShow())
            closeHandler();
        return;
    case AdEvent::Expired:
    case AdEvent::Shown:
        return;
    }
}

} // namespace ZOLT::Ads
