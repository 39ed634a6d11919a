#pragma once

#include "platform/Settings.h"

#include <filesystem>
#include <memory>

namespace Engine {
class HttpClient;
}

namespace Platform {

class AdmobKit;
class Analytics;
class AndroidBridge;
class Attribution;
class CrashReporter;
class DependencyCheck;
class Device;
class LinkOpener;
class MopubKit;
class Notifier;
class PushMessaging;
class RemoteConfig;
class RequestSigner;
class Vibrator;

/// The device and the outside services of the running game, reached through `Platform::Current()`.
///
/// It starts with the local set, which writes no file, starts no program and opens no connection: that is what tests
/// and tools run on. `InstallDesktopServices` swaps in what a player's game uses, and a test may swap in its own.
struct Services {
    Services();
    ~Services();

    Settings settings;
    std::filesystem::path dataFolder; // empty when nothing is kept between launches

    std::unique_ptr<Device> device;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<Vibrator> vibrator;
    std::unique_ptr<AndroidBridge> android;
    std::unique_ptr<RequestSigner> signer;
    std::unique_ptr<DependencyCheck> dependencyCheck;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<CrashReporter> crashReporter;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<AdmobKit> admob;
    std::unique_ptr<MopubKit> mopub;
    std::unique_ptr<PushMessaging> messaging;
    std::unique_ptr<Notifier> notifier;
    std::unique_ptr<Engine::HttpClient> http; // polled once a frame
};

Services& Current();

} // namespace Platform
