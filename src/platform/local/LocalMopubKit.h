/*
 * Tracks ad units by format and id in two sets, one for those that may be requested and one for
 * those that hold an ad. The network's timers and cards are tied to the life of this kit.
 */
#pragma once

#include "platform/MopubKit.h"
#include "platform/local/LocalAdNetwork.h"

#include <set>
#include <utility>

namespace Platform {

/// Stands in for MoPub.
class LocalMopubKit final : public MopubKit, public Engine::Tracked {
public:
    LocalAdNetwork network;
    double startsAt = 0.2; ///< seconds after launch

    /// Lets every ad that it holds go stale.
    void ExpireAds();

    bool IsInitialized() const override;
    void SilenceLog() override {}
    void LoadPlugins(AdFormat format, const std::string& unitId) override { withPlugins_.emplace(format, unitId); }
    void Request(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override {
        return ready_.contains({format, unitId});
    }
    void Show(AdFormat format, const std::string& unitId) override;

private:
    using Unit = std::pair<AdFormat, std::string>;

    void Report(const Unit& unit, AdEvent event, const std::string& message);

    // Filled by LoadPlugins and not emptied again; Request looks here.
    std::set<Unit> withPlugins_;
    // Holds a unit from its Loaded event until Show or ExpireAds; loading it twice still gives one
    // ad.
    std::set<Unit> ready_;
};

} // namespace Platform
