/*
 * Keeps the state that MoPub ads share: which units have had their plugins loaded, and the latest
 * impression as text. Init must run for impressions to be recorded; LoadPlugins waits for the kit,
 * then adds the unit to the set that IsPluginsReady reads.
 */
#include "ads/networks/MopubPlatform.h"

#include "app/telemetry/ExceptionHelper.h"
#include "engine/async/Errors.h"
#include "engine/core/Json.h"
#include "platform/AppInfo.h"
#include "platform/MopubKit.h"
#include "platform/Services.h"

#include <nlohmann/json.hpp>

namespace ZOLT::Ads {
namespace {

Platform::MopubKit& Kit() {
    return *Platform::Current().mopub;
}

} // namespace

void MopubPlatform::Init() {
    if (std::exchange(isInitialized_, true))
        return;
    if (!Platform::AppInfo::kIsDevelopmentBuild)
        Kit().SilenceLog();
    Kit().impressionTracked.Add(*this, [this](const std::string& unitId, const std::string& json) {
        if (!unitId.empty())
            lastImpressionData_ = json;
    });
}

bool MopubPlatform::IsPluginsReady(const std::string& id) const {
    return Kit().IsInitialized() && unitsWithPlugins_.contains(id);
}

Task<> MopubPlatform::LoadPlugins(Platform::AdFormat format, std::string id) {
    constexpr double kLongestWaitSeconds = 10;
    while (!Kit().IsInitialized()) {
        // The deadline is set anew each round: a start after 25 s is reported at about 10 s and 20
        // s, and then the loading goes on.
        const double givesUpAt = Time::Now() + kLongestWaitSeconds;
        co_await Until([givesUpAt] { return Kit().IsInitialized() || Time::Now() >= givesUpAt; });
        if (!Kit().IsInitialized()) {
            const TimeoutError timeout("MoPub has not started in 10 s");
            Log::Info("{}", timeout.what());
            Global::ExceptionHelper::Handle(timeout);
        }
    }
    // Several waits may end for one unit; only the first to insert the id loads its plugins.
    if (unitsWithPlugins_.insert(id).second)
        Kit().LoadPlugins(format, id);
}

std::string MopubPlatform::GetLastImpressionDataPlatform() const {
    if (lastImpressionData_.empty())
        return {};
    return Global::ExceptionHelper::ValueOr(
        std::string(), [this] { return Json::parse(lastImpressionData_).value("network_name", ""); });
}

} // namespace ZOLT::Ads
