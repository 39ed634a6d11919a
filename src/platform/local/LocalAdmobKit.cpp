/*
 * Makes ads that pass their loading and showing to the kit's LocalAdNetwork. What the network
 * reports comes back through LocalAd::Report, which updates the loaded state and then calls the
 * listener.
 */
#include "platform/local/LocalAdmobKit.h"

#include <thread>
#include <utility>

namespace Platform {
namespace {

// Being Tracked, the ad is the owner of its own timers and cards, which is why binding `this` into
// the reports holds up.
class LocalAd final : public AdmobKit::Ad, public Engine::Tracked {
public:
    LocalAd(const LocalAdNetwork& network, AdFormat format, std::string unitId, AdmobKit::Listener listener)
        : network_(network), format_(format), unitId_(std::move(unitId)), listener_(std::move(listener)) {}

    void Load() override { network_.Load(*this, unitId_, std::bind_front(&LocalAd::Report, this)); }
    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        // Cleared before playing, so one load pays for one showing; without a loaded ad nothing
        // happens and nothing is reported.
        if (std::exchange(loaded_, false))
            network_.Play(*this, format_, std::bind_front(&LocalAd::Report, this));
    }

private:
    void Report(AdEvent event, const std::string& message) {
        // Updated before the listener runs, so IsLoaded already agrees with the event. Events
        // other than Loaded clear it.
        loaded_ = event == AdEvent::Loaded;
        // Waited for, so that the same seed and input still give the same game.
        std::thread(listener_, event, message).join();
    }

    // Belongs to the kit, which must therefore outlive its ads.
    const LocalAdNetwork& network_;
    AdFormat format_;
    std::string unitId_;
    AdmobKit::Listener listener_;
    bool loaded_ = false;
};

} // namespace

std::unique_ptr<AdmobKit::Ad> LocalAdmobKit::CreateAd(AdFormat format, const std::string& unitId, Listener listener) {
    return std::make_unique<LocalAd>(network, format, unitId, std::move(listener));
}

} // namespace Platform
