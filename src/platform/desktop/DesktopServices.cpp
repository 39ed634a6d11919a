/*
 * Fills the current Services for a desktop run: saved state first, then the device, then the
 * services that need its installation id or a file in the data folder. The journals, the remote
 * configuration and the saved state all share that one folder.
 */
#include "platform/desktop/DesktopServices.h"

#include "engine/core/Runtime.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/storage/Prefs.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopLinkOpener.h"
#include "platform/desktop/DesktopNotifier.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAndroidBridge.h"
#include "platform/local/LocalAttribution.h"
#include "platform/local/LocalCrashReporter.h"
#include "platform/local/LocalPushMessaging.h"
#include "platform/local/LocalRemoteConfig.h"

#include <memory>
#include <utility>

namespace Platform {

void InstallDesktopServices(const Settings& settings, const std::filesystem::path& dataFolder,
                            const GraphicsFacts& graphics) {
    // Opened before any service is replaced, so if this throws, the current Services are left as
    // they were.
    Engine::Service<Engine::Prefs>().Open(dataFolder);

    Services& services = Current();
    services.settings = settings;
    services.dataFolder = dataFolder;

    auto device = std::make_unique<DesktopDevice>(dataFolder, graphics);
    // Both of these copy the installation id out of the device, so they must come before the move
    // below, which leaves `device` null.
    services.attribution = std::make_unique<LocalAttribution>(device->InstallationId(), dataFolder / "attribution.log");
    services.messaging = std::make_unique<LocalPushMessaging>(device->InstallationId());
    services.device = std::move(device);

    auto android = std::make_unique<LocalAndroidBridge>();
    android->cpuInfo = DesktopDevice::ProcessorName();
    android->languages = DesktopDevice::PreferredLanguages();
    services.android = std::move(android);

    services.links = std::make_unique<DesktopLinkOpener>();
    services.notifier = std::make_unique<DesktopNotifier>();
    services.remoteConfig = std::make_unique<LocalRemoteConfig>(dataFolder / "remote_config.json");
    services.crashReporter = std::make_unique<LocalCrashReporter>(dataFolder / "crashes.log");
    services.analytics = std::make_unique<LocalAnalytics>(dataFolder / "analytics.log");
    // With an empty base URL the HTTP client is left as it stands, and nothing here goes to the
    // network.
    if (!settings.baseUrl.empty()) {
        services.http = std::make_unique<Engine::CurlHttpClient>();
    }
}

} // namespace Platform
