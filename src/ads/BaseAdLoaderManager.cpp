/*
 * Keeps one placement supplied with ads and passes the outcome of a show to its caller. `Update`
 * builds the batch loader and wires its events: a failed load leads to a delayed retry, while a
 * close or a reward runs the handler stored by `Show`. A set `closeHandler_` marks a show in
 * progress, and the close, which empties it, also schedules the next load.
 */
#include "ads/BaseAdLoaderManager.h"

#include "ads/loaders/BatchADLoader.h"
#include "app/audio/SettingManager.h"
#include "app/telemetry/Tracker.h"
#include "engine/core/Random.h"

namespace ZOLT::Ads {
namespace {

constexpr int kLongestRetryJitterSeconds = 3;
constexpr double kReloadAfterCloseSeconds = 0.1;

// Empties the slot before the call, so a repeated event finds nothing to run and a handler that
// starts another show keeps the handlers it stores.
void RunOnce(BaseAdLoaderManager::Handler& handler) {
    if (const auto taken = std::exchange(handler, nullptr))
        taken();
}

} // namespace

BaseAdLoaderManager::BaseAdLoaderManager(std::string logEvent) : logEvent_(std::move(logEvent)) {}

BaseAdLoaderManager::~BaseAdLoaderManager() = default;

void BaseAdLoaderManager::Update(const ADConfigItem& item) {
    if (item.retryBaseInterval > 0)
        baseDelayIntervalSecond_ = item.retryBaseInterval;
    adLoader_ = std::make_unique<BatchADLoader>(item, logEvent_);
    adLoader_->finishHandler.Add([this](const ADException* error) {
        if (error)
            LoadAfterDelay(
                SaturatingAdd(baseDelayIntervalSecond_, Service<Random>().Range(0, kLongestRetryJitterSeconds + 1)));
    });
    adLoader_->closeHandler.Add([this] { RunOnce(closeHandler_); });
    adLoader_->rewardHandler.Add([this] { RunOnce(rewardHandler_); });
}

void BaseAdLoaderManager::PreloadIfNeeded() {
    if (adLoader_)
        adLoader_->Request();
}

bool BaseAdLoaderManager::IsReady() const {
    // A second show would take the first one's callbacks, and its caller would wait for ever.
    return adLoader_ && adLoader_->IsReady() && !closeHandler_;
}

void BaseAdLoaderManager::Show(Handler reward, Handler close) {
    TWGame::Tracker::SendAF(logEvent_ + "_ad_impression");
    if (!IsReady())
        return;
    TWGame::SettingManager::Instance().SetAdSilence(true);
    // Both handlers are stored before the loader shows, because an interstitial raises its reward
    // inside that call.
    rewardHandler_ = std::move(reward);
    closeHandler_ = [this, close = std::move(close)] {
        TWGame::SettingManager::Instance().SetAdSilence(false);
        LoadAfterDelay(kReloadAfterCloseSeconds);
        if (close)
            close();
    };
    adLoader_->Show();
}

void BaseAdLoaderManager::LoadAfterDelay(double seconds) {
    // Several loaders may fail in one cycle; cancelling leaves a single pending load, timed from
    // the last failure.
    preloadToken_.Cancel();
    preloadToken_ = After(*this, seconds, [this] { PreloadIfNeeded(); });
}

} // namespace ZOLT::Ads
