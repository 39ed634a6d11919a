#pragma once

#include "engine/core/Color.h"

#include <chrono>
#include <cstdint>
#include <future>
#include <string>
#include <string_view>

namespace ZOLT::Utility {

/// What the rest of the game knows of the time, the app and the device.
class BaseUtilities {
public:
    using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

    /// The device clock in Unix milliseconds.
    static std::int64_t GetTimestampInMS();
    static std::int64_t GetTimeStamp() { return GetTimestampInMS(); }
    static std::int32_t GetTimeStampUnitSecond();
    /// The local date and time of a Unix time in milliseconds, and back.
    static LocalTime GetCurrentZoneDateTime(std::int64_t timestamp);
    static std::int64_t DateTimeTimestamp(LocalTime dateTime);
    /// Whole hours ahead of UTC, with the sign: "+8", "-5", "+0".
    static std::string GetTimeZone();

    /// A new id in the groups 8-4-4-4-12.
    static std::string UUID();

    static std::string AppId();
    static std::string AppName();
    static std::string GetVersionName();
    static std::string CommonParamAppName() { return "Tarnwick"; }
    static std::string Channel() { return "Google Play"; }

    static std::string GetPhoneType() { return "android"; }
    static std::string GetDeviceType() { return "android"; }
    static std::string GetModel();
    static std::string GetOSN();
    static std::string GetOSV() { return GetOSN(); }
    static std::string GetBuildVersion() { return GetOSN(); }
    /// Language tags, best first, separated by commas.
    static std::string GetSystemPreferedLanguages();
    /// The name of the mobile network's operator.
    static std::string GetNetworkType();
    /// In pixels: "1080x2340".
    static std::string GetResolution();
    static bool IsPhoneType();

    // This platform tells none of these, and its secure storage keeps nothing.
    static std::string GetIDFA() { return {}; }
    static std::string GetCarrier() { return {}; }
    static std::string GetCarrierCode() { return {}; }
    static std::string GetInstallId() { return {}; }
    static std::string GetKeyChainValue(std::string_view /*key*/) { return {}; }
    static void SaveKeyChainValue(std::string_view /*key*/, std::string_view /*value*/) {}
    static void RemoveKeyChainValue(std::string_view /*key*/) {}

    /// The request signature; empty when there is none.
    static std::string GetXCode(std::uint32_t seed, const std::string& deviceId, std::int32_t length,
                                std::int64_t serverTime, std::int64_t constant);

    /// Does not ask the player's vibration switch: game code calls `VibrateHelper`.
    static void Vibrate(int milliseconds);
    /// Comes false when nothing here could open the page.
    static std::future<bool> OpenURL(const std::string& url);
    /// Opens the system's mail composer; comes false when there is none.
    static std::future<bool> SendEmail(std::string_view toEmail, std::string_view subject, std::string_view cc,
                                       std::string_view bcc, std::string_view body);

    /// The opaque blend with that share of the child colour.
    static Engine::Color ColorOverlay(Engine::Color childColor, Engine::Color parentColor, float childPercentage);
};

} // namespace ZOLT::Utility
