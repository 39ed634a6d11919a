#pragma once

#include "engine/async/Task.h"
#include "engine/core/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace ZOLT::Global {

/// Builds requests to the game server, sends them, and unwraps the replies.
class NetworkHelper {
public:
    /// What to do when the server says that our clock is out.
    enum class StaleClock { Sync, Ignore };

    static Engine::HttpRequest GetRequest(std::string_view urlPath, const Engine::Json& parms = {});
    static Engine::HttpRequest POSTRequest(std::string_view urlPath, const Engine::Json& getParms,
                                           const Engine::Json& postParms);

    /// Throws `Engine::WebRequestError` for a transport failure, a time-out or an HTTP error status.
    static Engine::Task<Engine::HttpResponse> Send(Engine::HttpRequest request);

    /// The data of a successful reply; nothing for any other reply, and for a body that cannot be read as one.
    template <typename T = Engine::Json>
    static std::optional<T> DataInResponse(std::string_view responseStr, StaleClock staleClock = StaleClock::Sync) {
        try {
            if (const Engine::Json data = Unwrap(responseStr, staleClock); !data.is_null()) {
                return data.get<T>();
            }
        } catch (const std::exception& error) {
            WarnOfUnreadableReply(error);
        }
        return std::nullopt;
    }

    /// As above, and nothing unless the HTTP status is 200.
    template <typename T = Engine::Json>
    static std::optional<T> DataInResponse(const Engine::HttpResponse& www, StaleClock staleClock = StaleClock::Sync) {
        return www.IsOk() ? DataInResponse<T>(www.body, staleClock) : std::nullopt;
    }

private:
    static Engine::Json Unwrap(std::string_view responseStr, StaleClock staleClock);
    static void WarnOfUnreadableReply(const std::exception& error);
};

} // namespace ZOLT::Global
