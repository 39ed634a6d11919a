/*
 * Gathers the clock, app, device and screen behind static calls that hold no state of their own.
 * Times are Unix milliseconds, and conversions to local time ask the clock for the offset at the
 * instant concerned. Languages and operator names come through AndroidHelper, which caches them;
 * links and mail share one opener.
 */
#include "app/net/BaseUtilities.h"

#include "app/net/AndroidHelper.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextValue.h"
#include "engine/core/Uuid.h"
#include "engine/core/WallClock.h"
#include "engine/net/Url.h"
#include "engine/render/Screen.h"
#include "platform/AppInfo.h"
#include "platform/Device.h"
#include "platform/LinkOpener.h"
#include "platform/Services.h"
#include "platform/Vibrator.h"

#include <fmt/format.h>
#include <vector>

namespace ZOLT::Utility {
namespace {

using Engine::PercentEncode;
using TWGame::AndroidHelper;

constexpr float kPhoneAspect = 1.5f;

const Engine::WallClock& Clock() {
    return Engine::Service<Engine::WallClock>();
}

std::int64_t UtcOffsetMs(std::int64_t timestamp) {
    return std::chrono::milliseconds(Clock().UtcOffset(timestamp)).count();
}

// Mail programs expect the "@" of the recipient as it is.
std::string EncodeAddress(std::string_view address) {
    std::vector<std::string> pieces;
    // The parts around each "@" are encoded separately and joined again, so the sign itself is
    // never passed to PercentEncode.
    for (const std::string_view piece : Engine::Split(address, '@')) {
        pieces.push_back(PercentEncode(piece));
    }
    return fmt::format("{}", fmt::join(pieces, "@"));
}

} // namespace

std::int64_t BaseUtilities::GetTimestampInMS() {
    return Clock().NowMs();
}

std::int32_t BaseUtilities::GetTimeStampUnitSecond() {
    // The division drops the fraction: 1,999 milliseconds give 1 second.
    return static_cast<std::int32_t>(GetTimestampInMS() / 1000);
}

BaseUtilities::LocalTime BaseUtilities::GetCurrentZoneDateTime(std::int64_t timestamp) {
    return Clock().Local(timestamp);
}

std::int64_t BaseUtilities::DateTimeTimestamp(LocalTime dateTime) {
    // The offset depends on the instant that we are looking for; a first guess is near enough to find it.
    const std::int64_t local = dateTime.time_since_epoch().count();
    // Take a zone that moves from +1 to +2 at 01:00 UTC, and the local time 01:30. Read as UTC it
    // gets +2, so the guess is 23:30 UTC the day before; there the offset is +1, which gives the
    // right 00:30 UTC. Using the first offset directly would be an hour off.
    return local - UtcOffsetMs(local - UtcOffsetMs(local));
}

std::string BaseUtilities::GetTimeZone() {
    // The cast cuts towards zero, so +5:30 becomes "+5" and -3:30 becomes "-3".
    const auto offset = std::chrono::duration_cast<std::chrono::hours>(Clock().UtcOffset(GetTimestampInMS()));
    return fmt::format("{:+}", offset.count());
}

std::string BaseUtilities::UUID() {
    return Engine::NewUuid();
}

std::string BaseUtilities::AppId() {
    return std::string(Platform::AppInfo::kId);
}

std::string BaseUtilities::AppName() {
    return std::string(Platform::AppInfo::kName);
}

std::string BaseUtilities::GetVersionName() {
    return std::string(Platform::AppInfo::Version());
}

std::string BaseUtilities::GetModel() {
    return Platform::Current().device->Facts().model;
}

std::string BaseUtilities::GetOSN() {
    return Platform::Current().device->Facts().operatingSystem;
}

std::string BaseUtilities::GetSystemPreferedLanguages() {
    // May be empty when the read failed or gave nothing; LocalizationManager then settles on
    // English.
    return AndroidHelper::GetSystemLanguage();
}

std::string BaseUtilities::GetNetworkType() {
    return AndroidHelper::GetNetworkOperatorName();
}

std::string BaseUtilities::GetResolution() {
    const auto& screen = Engine::Service<Engine::Screen>();
    return fmt::format("{}x{}", screen.width, screen.height);
}

bool BaseUtilities::IsPhoneType() {
    // An aspect of exactly 1.5 does not count as a phone.
    return Engine::Service<Engine::Screen>().Aspect() > kPhoneAspect;
}

std::string BaseUtilities::GetXCode(std::uint32_t seed, const std::string& deviceId, std::int32_t length,
                                    std::int64_t serverTime, std::int64_t constant) {
    // Errors from signing are not caught here, so the caller has to handle them.
    return AndroidHelper::prtStr(seed, deviceId, length, serverTime, constant);
}

void BaseUtilities::Vibrate(int milliseconds) {
    Platform::Current().vibrator->Vibrate(milliseconds);
}

std::future<bool> BaseUtilities::OpenURL(const std::string& url) {
    return Platform::Current().links->Open(url);
}

std::future<bool> BaseUtilities::SendEmail(std::string_view toEmail, std::string_view subject, std::string_view cc,
                                           std::string_view bcc, std::string_view body) {
    // Subject and body are encoded whole, so that an "&" or a line break in them cannot end the
    // field early. Empty cc and bcc still appear, as "cc=" and "bcc=".
    return OpenURL(fmt::format("mailto:{}?subject={}&cc={}&bcc={}&body={}", EncodeAddress(toEmail),
                               PercentEncode(subject), EncodeAddress(cc), EncodeAddress(bcc), PercentEncode(body)));
}

Engine::Color BaseUtilities::ColorOverlay(Engine::Color childColor, Engine::Color parentColor, float childPercentage) {
    // The share runs from 0 to 1, not to 100: at 0.25, a child channel of 1 over a parent channel
    // of 0 gives 0.25. Alpha is blended too, but then overwritten with 1.
    return (childColor * childPercentage + parentColor * (1 - childPercentage)).WithAlpha(1);
}

} // namespace ZOLT::Utility
