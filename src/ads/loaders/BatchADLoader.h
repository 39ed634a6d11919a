#pragma once

#include "ads/loaders/BaseAdLoader.h"

#include <memory>
#include <vector>

namespace ZOLT::Ads {

/// All the loaders of one placement, as one. A load cycle asks every loader that holds no ad, under a single time-out;
/// a show takes the first in the order of mediation that holds one.
class BatchADLoader : public Tracked {
public:
    BatchADLoader(ADConfigItem configItem, std::string logEvent);

    bool IsReady() const { return FirstReady() != nullptr; }
    void Request();
    /// An interstitial pays its reward at once. An ad that cannot be shown closes.
    void Show();

    Event<const ADException*> finishHandler; ///< for each loader's answer and each time-out: null for success
    Event<> closeHandler;
    Event<> rewardHandler;

private:
    void AddLoader(const ADMediationItem& entry);
    BaseAdLoader* FirstReady() const;
    std::string CurrentID(const BaseAdLoader& loader) const;
    void FireTimeout();
    void TrackShow(const BaseAdLoader& loader, bool hasFinished) const;

    ADConfigItem configItem_;
    std::string logEvent_;
    std::vector<std::unique_ptr<BaseAdLoader>> adLoaders_;
    Timer loadTimerToken_;
};

} // namespace ZOLT::Ads
