/*
 * Answers a call by looking up its path in a table of endpoints, letting the endpoint build its
 * data and wrapping that in the envelope shared by all answers. Nothing is kept between calls. An
 * endpoint rejects a body by throwing, which Answer turns into a failure.
 */
#include "platform/local/LocalGameServer.h"

#include "engine/core/Json.h"
#include "engine/core/Uuid.h"
#include "engine/net/Gzip.h"

#include <algorithm>
#include <array>
#include <exception>
#include <nlohmann/json.hpp>

namespace Platform::LocalGameServer {
namespace {

using Engine::HttpResponse;
using Engine::Json;
using Method = Engine::HttpRequest::Method;

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

Json IssueIds(const Call& call) {
    // Copied because the call is const and drawing changes the generator. Both ids come from the
    // same copy, one after the other, so the second draw goes on where the first stopped.
    Engine::Random random = call.random;
    return {{"unique_device_id", Engine::NewCompactUuid(random)}, {"auid", Engine::NewCompactUuid(random)}};
}

Json TellTime(const Call& call) {
    return {{"timestamp", call.nowMs}};
}

// "shms" would keep the rating prompt from ever showing.
Json ServeAppConfig(const Call& /*call*/) {
    return {{"shms", false}};
}

// With no placement named, the game keeps to the configuration that it builds from its settings.
Json ServeAdConfig(const Call& /*call*/) {
    return Json::object();
}

// Unzips the body and counts what is under "data": {"data": [a, b]} gives 2. A body that does not
// parse, or has no "data", throws.
Json AcceptEvents(const Call& call) {
    return {{"accepted", Json::parse(Engine::Gunzip(call.body)).at("data").size()}};
}

// Sends the token back as it came; a body without one throws.
Json AcceptPushToken(const Call& call) {
    return {{"token", Json::parse(call.body).at("token")}};
}

struct Endpoint {
    Method method;
    std::string_view path;
    Json (*answer)(const Call& call);
};

// Searched by path alone, so each path may stand here only once; a second method for the same path
// would not be found.
constexpr std::array<Endpoint, 6> kEndpoints{{
    {Method::Get, "/common/unique_device_id", IssueIds},
    {Method::Get, "/common/time/sync", TellTime},
    {Method::Get, "/app_config", ServeAppConfig},
    {Method::Get, "/app_config/advertise", ServeAdConfig},
    {Method::Post, "/service/log/event", AcceptEvents},
    {Method::Post, "/common/push/token", AcceptPushToken},
}};

HttpResponse Success(const Json& data) {
    const Json envelope = {{"status", 1}, {"data", data}, {"message", nullptr}, {"err_code", nullptr}};
    return {.status = HttpResponse::kOk, .body = envelope.dump()};
}

// The HTTP status is repeated in "err_code", so a missing endpoint has 404 in both places.
HttpResponse Failure(int httpStatus, const char* message) {
    const Json envelope = {{"status", 0}, {"data", nullptr}, {"message", message}, {"err_code", httpStatus}};
    return {.status = httpStatus, .body = envelope.dump()};
}

} // namespace

HttpResponse Answer(const Call& call) {
    const auto* endpoint = std::ranges::find(kEndpoints, call.path, &Endpoint::path);
    // The end must be ruled out before the endpoint is read. A known path with the wrong method
    // counts as missing too.
    if (endpoint == kEndpoints.end() || endpoint->method != call.method) {
        return Failure(kNotFound, "no such endpoint");
    }
    try {
        return Success(endpoint->answer(call));
    } catch (const std::exception&) {
        return Failure(kBadRequest, "malformed body");
    }
}

} // namespace Platform::LocalGameServer
