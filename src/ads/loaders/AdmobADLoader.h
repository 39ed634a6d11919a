#pragma once

#include "ads/loaders/BaseAdLoader.h"
#include "platform/AdmobKit.h"

#include <cstdint>
#include <memory>

namespace ZOLT::Ads {

/// The AdMob loader, for interstitials and rewarded videos alike. It holds one ad object at a time, and guards each
/// load with a time-out of its own. An ad that fails to play or never closes counts as not shown.
class AdmobADLoader final : public BaseAdLoader {
public:
    AdmobADLoader(ADType adType, const ADIDTable& config);

    bool IsReady() const override { return ad_ && ad_->IsLoaded(); }
    void Request(const std::string& itemID) override;
    void Show(ErrorHandler errerHandler) override;

private:
    void Handle(Platform::AdEvent event, const std::string& message);
    void EndLoad(std::string_view durationLabel);
    void FireTimeout();

    std::unique_ptr<Platform::AdmobKit::Ad> ad_;
    int adNumber_ = 0; ///< tells the events of the current ad object from those of earlier ones still on their way
    int timeoutSecond_ = 30;
    std::int64_t startRequestTime_ = 0; ///< Unix milliseconds
    bool isLoading_ = false;
    Timer loadTimerToken_;
};

} // namespace ZOLT::Ads
