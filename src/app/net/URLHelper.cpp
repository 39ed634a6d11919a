/*
 * Builds the addresses of server requests. CommonParams collects facts on the app and device, the
 * known ids, the estimated server time and a signature; AssembleGetURLStr lays the caller's
 * parameters over them and encodes the result as a query. It depends on UDIDManager and
 * TimeCorrectionManager, whose own requests are built here as well, so it has to work before
 * either has an answer.
 */
#include "app/net/URLHelper.h"

#include "app/net/AppConfigManager.h"
#include "app/net/BaseUtilities.h"
#include "app/net/TimeCorrectionManager.h"
#include "app/net/UDIDManager.h"
#include "app/telemetry/Tracker.h"
#include "engine/core/TextValue.h"
#include "engine/core/Uuid.h"
#include "engine/net/Url.h"
#include "platform/Services.h"

#include <cstdint>
#include <fmt/format.h>
#include <limits>
#include <vector>

namespace ZOLT::Global {
namespace {

using Engine::Json;
using Utility::BaseUtilities;

std::string Signature(std::int64_t serverTime) {
    const std::string udid = UDIDManager::UDID();
    // Until the server has issued a device id, the request that asks for one is signed with the
    // IDFA in its place.
    const std::string deviceId = udid.empty() ? BaseUtilities::GetIDFA() : udid;
    // Drawn anew for each signature. The remainder is at most 2147483646, so it also fits a signed
    // 32-bit integer.
    const auto seed = static_cast<std::uint32_t>(Engine::IdRandom().Bits() % std::numeric_limits<std::int32_t>::max());
    return BaseUtilities::GetXCode(seed, deviceId, static_cast<std::int32_t>(deviceId.size()), serverTime,
                                   AppConfigManager::Instance().Jmo());
}

void SetUnlessEmpty(Json& params, const char* name, const std::string& value) {
    // Leaves the name out altogether, so the query never carries an empty "name=" for these
    // parameters.
    if (!value.empty()) {
        params[name] = value;
    }
}

} // namespace

std::string URLHelper::Host() {
    return Platform::Current().settings.baseUrl;
}

std::string URLHelper::PrivacyPolicyURL() {
    return Platform::Current().settings.webSite + "/privacy";
}

std::string URLHelper::TermsOfUseURL() {
    return Platform::Current().settings.webSite + "/term";
}

std::string URLHelper::FeedbackEmail() {
    return Platform::Current().settings.feedbackAddress;
}

Json URLHelper::CommonParams() {
    // Read once and used for both "ts" and the signature. Two readings could differ by
    // milliseconds, and the signature would then cover another time than the one sent.
    const std::int64_t serverTime = TimeCorrectionManager::Instance().CurrentServerTimestamp();
    Json params = {
        {"appid", BaseUtilities::AppId()},
        {"appname", BaseUtilities::CommonParamAppName()},
        {"v", BaseUtilities::GetVersionName()},
        {"langes", BaseUtilities::GetSystemPreferedLanguages()},
        {"phonetype", BaseUtilities::GetPhoneType()},
        {"model", BaseUtilities::GetModel()},
        {"device_type", BaseUtilities::GetDeviceType()},
        {"osn", BaseUtilities::GetOSN()},
        {"osv", BaseUtilities::GetOSV()},
        {"channel", BaseUtilities::Channel()},
        {"build", BaseUtilities::GetBuildVersion()},
        {"idfa", BaseUtilities::GetIDFA()},
        {"ac", BaseUtilities::GetNetworkType()},
        {"timezone", BaseUtilities::GetTimeZone()},
        {"resolution", BaseUtilities::GetResolution()},
        {"lts", std::to_string(BaseUtilities::GetTimeStamp())},
        {"install_id", BaseUtilities::GetInstallId()},
        {"afuid", TWGame::Tracker::AppsFlyerId()},
        {"ts", std::to_string(serverTime)},
    };
    SetUnlessEmpty(params, "carrier", BaseUtilities::GetCarrier());
    SetUnlessEmpty(params, "carrier_code", BaseUtilities::GetCarrierCode());
    SetUnlessEmpty(params, "auid", UDIDManager::AUID());
    SetUnlessEmpty(params, "unique_device_id", UDIDManager::UDID());
    SetUnlessEmpty(params, "jms", Signature(serverTime));
    return params;
}

std::string URLHelper::ParmsDictToString(const Json& parms) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : parms.items()) {
        // Names and values are encoded before they are joined, so a "&" or "=" inside one cannot
        // split the query. The members q = "a&b" and n = 2 become "q=a%26b&n=2".
        pairs.push_back(Engine::PercentEncode(name) + '=' + Engine::PercentEncode(Engine::TextOf(value)));
    }
    return fmt::format("{}", fmt::join(pairs, "&"));
}

std::string URLHelper::AssembleGetURLStr(std::string_view path, const Json& parms) {
    Json query = CommonParams();
    // Null parameters, the default, have no items and leave just the common query. An existing
    // name is overwritten in its place; a new one goes to the end.
    for (const auto& [name, value] : parms.items()) {
        query[name] = value;
    }
    // No slash is inserted, so a path has to bring its own, as the constants in the header do.
    return fmt::format("{}{}?{}", Host(), path, ParmsDictToString(query));
}

} // namespace ZOLT::Global
