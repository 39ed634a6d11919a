#pragma once

#include "ads/loaders/BaseAdLoader.h"

namespace ZOLT::Ads {

/// The MoPub loader, for interstitials and rewarded videos alike. The kit holds the ads; of its program-wide events the
/// loader heeds those for the unit it last requested. An ad that fails to play or never closes counts as not shown.
class MopubADLoader final : public BaseAdLoader {
public:
    explicit MopubADLoader(ADType adType);

    bool IsReady() const override;
    void Request(const std::string& itemID) override;
    void Show(ErrorHandler errerHandler) override;

private:
    Task<> RequestOncePluginsAreLoaded(std::string itemID);
    void Handle(Platform::AdEvent event, const std::string& message);

    std::string currentItemID_;
    bool isLoading_ = false;
    Task<> waitForPlugins_;
};

} // namespace ZOLT::Ads
