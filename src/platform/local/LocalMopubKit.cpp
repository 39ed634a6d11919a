/*
 * Runs ad units through LoadPlugins, Request and Show, in that order, with the LocalAdNetwork
 * reporting each step back to Report.
 */
#include "platform/local/LocalMopubKit.h"

#include "engine/core/Time.h"

namespace Platform {

void LocalMopubKit::ExpireAds() {
    // The set is emptied first, so IsReady already says no when a listener hears of the expiry.
    for (const Unit& unit : std::exchange(ready_, {}))
        Report(unit, AdEvent::Expired, "");
}

bool LocalMopubKit::IsInitialized() const {
    return Engine::Time::Now() >= startsAt;
}

void LocalMopubKit::Request(AdFormat format, const std::string& unitId) {
    // A unit whose plugins were not loaded is passed over without a report.
    if (const Unit unit(format, unitId); withPlugins_.contains(unit))
        network.Load(*this, unitId, std::bind_front(&LocalMopubKit::Report, this, unit));
}

void LocalMopubKit::Show(AdFormat format, const std::string& unitId) {
    // Erasing spends the ad: a second Show needs another Request.
    if (const Unit unit(format, unitId); ready_.erase(unit) > 0)
        network.Play(*this, format, std::bind_front(&LocalMopubKit::Report, this, unit));
}

void LocalMopubKit::Report(const Unit& unit, AdEvent event, const std::string& message) {
    // Marked before the listeners are told, so they find the unit ready.
    if (event == AdEvent::Loaded)
        ready_.insert(unit);
    if (event == AdEvent::Shown)
        impressionTracked(unit.second, R"({"network_name":"placeholder"})");
    reported(unit.first, unit.second, event, message);
}

} // namespace Platform
