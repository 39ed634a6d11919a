#pragma once

#include "engine/core/Json.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace ZOLT::Global {

/// The addresses that the game knows, and the query that every request to the game server carries. A table of
/// parameters is a JSON object, whose members keep their order.
class URLHelper {
public:
    static constexpr std::string_view UDID = "/common/unique_device_id";
    static constexpr std::string_view TIME_SYNC = "/common/time/sync";
    static constexpr std::string_view APP_CONFIG = "/app_config";
    static constexpr std::string_view ADS_CONFIG = "/app_config/advertise";
    static constexpr std::string_view APP_LOG = "/service/log/event";
    static constexpr std::string_view PUSH_TOKEN = "/common/push/token";

    /// The server's base URL; empty while the in-process stand-in answers.
    static std::string Host();
    static std::string PrivacyPolicyURL();
    static std::string TermsOfUseURL();
    static std::string FeedbackEmail();

    /// The app, the device, its ids, the server time and a new signature, all as texts.
    static Engine::Json CommonParams();
    /// "name=value" pairs, percent-encoded and joined with "&".
    static std::string ParmsDictToString(const Engine::Json& parms);
    /// An entry of `parms` takes the place of the common parameter of its name, or else follows the common ones.
    static std::string AssembleGetURLStr(std::string_view path, const Engine::Json& parms = {});
};

} // namespace ZOLT::Global
