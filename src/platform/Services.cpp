/*
 * Fills the set of services with implementations that work without any setup, and ties the HTTP
 * client to the frame loop. Each pointer gets a local version except the signer, which is the
 * native one; it can be made here because it does not open its library until something is signed.
 */
#include "platform/Services.h"

#include "engine/core/Runtime.h"
#include "platform/NativeSigner.h"
#include "platform/local/LocalAdmobKit.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAndroidBridge.h"
#include "platform/local/LocalAttribution.h"
#include "platform/local/LocalCrashReporter.h"
#include "platform/local/LocalDependencyCheck.h"
#include "platform/local/LocalDevice.h"
#include "platform/local/LocalHttpClient.h"
#include "platform/local/LocalLinkOpener.h"
#include "platform/local/LocalMopubKit.h"
#include "platform/local/LocalNotifier.h"
#include "platform/local/LocalPushMessaging.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/local/LocalVibrator.h"

namespace Platform {

Services::Services()
    : settings(DefaultSettings()), device(std::make_unique<LocalDevice>()), links(std::make_unique<LocalLinkOpener>()),
      vibrator(std::make_unique<LocalVibrator>()), android(std::make_unique<LocalAndroidBridge>()),
      signer(std::make_unique<NativeSigner>()), dependencyCheck(std::make_unique<LocalDependencyCheck>()),
      remoteConfig(std::make_unique<LocalRemoteConfig>()), crashReporter(std::make_unique<LocalCrashReporter>()),
      analytics(std::make_unique<LocalAnalytics>()), attribution(std::make_unique<LocalAttribution>("local")),
      admob(std::make_unique<LocalAdmobKit>()), mopub(std::make_unique<LocalMopubKit>()),
      messaging(std::make_unique<LocalPushMessaging>("local")), notifier(std::make_unique<LocalNotifier>()),
      http(std::make_unique<LocalHttpClient>()) {
    // Reads the http pointer anew at each dispatch, so a client swapped in later is polled without
    // registering again. The handler holds this, so the object must stay at its address while the
    // runtime dispatches.
    Engine::Runtime::Current().On(Engine::Phase::Dispatch, [this] { http->Poll(); });
}

// Defined here because the header only declares the service classes, and unique_ptr needs the
// complete types to delete them.
Services::~Services() = default;

Services& Current() {
    return Engine::Service<Services>();
}

} // namespace Platform
