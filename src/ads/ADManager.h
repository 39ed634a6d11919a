#pragma once

#include "ads/ManualADManager.h"
#include "app/Singleton.h"

#include <memory>
#include <string_view>

namespace ZOLT::Ads {

/// The entry to the advertising layer: it starts the networks and holds the two placements. Features make their offers
/// through AdOffer.h.
class ADManager : public Utility::Singleton<ADManager> {
public:
    void DidFinishLaunch();

    static void SendLog(std::string_view eventName, std::string_view label);
    static void SendLog(std::string_view eventName, std::string_view label, std::string_view platform,
                        std::string_view mediation, std::string_view ilrd);

    // Each is null when the configuration has no such placement.
    std::unique_ptr<PassiveADManager> passiveADManager;
    std::unique_ptr<ManualADManager> manualADManager;

private:
    void ConfigUpdated();
};

} // namespace ZOLT::Ads
