/*
 * Runs the placement's loaders as one. The constructor makes them in mediation order, `Request`
 * asks each that holds no ad, and `Show` plays the first ready one. Their events are passed up to
 * the placement, and a show that fails is raised as a close, so the placement has to handle only
 * one way for a show to end.
 */
#include "ads/loaders/BatchADLoader.h"

#include "ads/ADManager.h"
#include "ads/loaders/AdmobADLoader.h"
#include "ads/loaders/MopubADLoader.h"
#include "ads/networks/MopubPlatform.h"

#include <algorithm>

namespace ZOLT::Ads {
namespace {

/// Requested in place of an id that is missing or fails its check. No network knows it.
constexpr char kFallbackID[] = "None";

// Gives null for a batch entry, an unknown type or a source without a loader; `AddLoader` skips
// these.
std::unique_ptr<BaseAdLoader> NewLoader(const ADMediationItem& entry, const ADConfigItem& item) {
    const ADType type = entry.Type();
    if (type != ADType::Interstitial && type != ADType::RewardedVideo)
        return nullptr;
    if (entry.Source() == ADSource::Admob)
        return std::make_unique<AdmobADLoader>(type, item.IdsFor(type));
    if (entry.Source() == ADSource::Mopub)
        return std::make_unique<MopubADLoader>(type);
    return nullptr;
}

} // namespace

BatchADLoader::BatchADLoader(ADConfigItem configItem, std::string logEvent)
    : configItem_(std::move(configItem)), logEvent_(std::move(logEvent)) {
    for (const ADMediationItem& entry : configItem_.mediation.value_or(std::vector<ADMediationItem>()))
        AddLoader(entry);
}

void BatchADLoader::AddLoader(const ADMediationItem& entry) {
    auto made = NewLoader(entry, configItem_);
    if (!made)
        return;
    BaseAdLoader& loader = *adLoaders_.emplace_back(std::move(made));
    loader.logEvent = logEvent_;
    loader.finishHandler.Add([this](const ADException* error) {
        loadTimerToken_.Cancel();
        finishHandler(error);
    });
    // The reference stays good as `adLoaders_` grows, because the vector moves the owning pointers
    // and not the loaders.
    loader.closeHandler.Add([this, &loader] {
        closeHandler();
        TrackShow(loader, true);
    });
    loader.rewardHandler.Add([this] { rewardHandler(); });
}

void BatchADLoader::Request() {
    if (adLoaders_.empty())
        return;
    for (const auto& loader : adLoaders_) {
        if (!loader->IsReady())
            loader->Request(CurrentID(*loader));
    }
    // Started after the loop: a loader that answers at once cancels the timer, which the others
    // still need.
    loadTimerToken_.Cancel();
    loadTimerToken_ = After(*this, configItem_.countdownInterval, [this] { FireTimeout(); });
}

void BatchADLoader::Show() {
    BaseAdLoader* loader = FirstReady();
    if (!loader)
        return;
    // An interstitial counts as rewarded from the start, which lets one in the manual placement
    // pay as well.
    if (loader->type == ADType::Interstitial)
        rewardHandler();
    TrackShow(*loader, false);
    loader->Show([this](const ADException&) { closeHandler(); });
}

BaseAdLoader* BatchADLoader::FirstReady() const {
    const auto found = std::ranges::find_if(adLoaders_, &BaseAdLoader::IsReady);
    return found == adLoaders_.end() ? nullptr : found->get();
}

// The fallback is not empty, so `AdmobADLoader` sends it out instead of refusing it as an invalid
// id.
std::string BatchADLoader::CurrentID(const BaseAdLoader& loader) const {
    const auto item = ADIDItem::ConvertFrom(configItem_.IdsFor(loader.type), loader.source);
    return item && item->IsValid() ? item->id : kFallbackID;
}

void BatchADLoader::FireTimeout() {
    // Loaders that already held an ad were not asked again, so the cycle can run out with an ad
    // ready.
    if (IsReady())
        return finishHandler(nullptr);
    ADManager::SendLog(logEvent_, "timeout");
    const ADLoadErrorException error(ADLoadErrorException::Timeout);
    finishHandler(&error);
}

void BatchADLoader::TrackShow(const BaseAdLoader& loader, bool hasFinished) const {
    const std::string label =
        fmt::format("{}_{}", loader.type == ADType::Interstitial ? "interstitial" : "rewarded_video",
                    hasFinished ? "finish" : "impression");
    const MopubPlatform& mopub = MopubPlatform::Instance();
    // MoPub goes in the mediation field. The platform behind it comes from its last impression
    // data, read at the finish and left blank at the impression.
    if (loader.source != ADSource::Mopub)
        ADManager::SendLog(logEvent_, label, NameOf(loader.source), "", "");
    else if (hasFinished)
        ADManager::SendLog(logEvent_, label, mopub.GetLastImpressionDataPlatform(), "mopub",
                           mopub.GetLastImpressionData());
    else
        ADManager::SendLog(logEvent_, label, "", "mopub", "");
}

} // namespace ZOLT::Ads
