/*
 * Turns paths and parameters into requests, and reply texts into data. URLHelper adds the common
 * query to GET and POST alike, and Send hands the request to the platform's HTTP client. On the
 * way back the envelope is parsed, its status checked, and only the data of a success passed on. A
 * reply that blames the clock also starts a time sync.
 */
#include "app/net/NetworkHelper.h"

#include "app/net/Response.h"
#include "app/net/TimeCorrectionManager.h"
#include "app/net/URLHelper.h"
#include "engine/core/Log.h"
#include "engine/core/TextValue.h"
#include "platform/Services.h"

#include <stdexcept>
#include <utility>

namespace ZOLT::Global {
namespace {

using Engine::HttpRequest;
using Engine::Json;
using Envelope = Netwrok::Response<Json>;

constexpr int kGetTimeoutSeconds = 10;
constexpr int kPostTimeoutSeconds = 15;
constexpr int kMaxReplyDepth = 64;

// Copying and writing JSON recurse, so a reply nested deeply enough would overflow the stack.
bool RefuseDeepNesting(int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
    // Depth 64 passes and 65 throws. Throwing ends the parse, whereas returning false would only
    // drop the value and parse on.
    if (depth > kMaxReplyDepth) {
        throw std::runtime_error("the reply is nested too deeply");
    }
    return true;
}

Envelope ParseEnvelope(std::string_view text) {
    // Parsing an empty text would throw. An empty body counts as null instead, and so ends as "no
    // data" without a warning.
    const Json reply = text.empty() ? Json() : Json::parse(text, RefuseDeepNesting);
    if (reply.is_null()) {
        return {};
    }
    // The fallback 0 is neither the success nor the clock status. A reply that is not an object
    // makes value() throw, which DataInResponse catches.
    return {.status = Engine::AsInteger<std::int32_t>(reply.value("status", Json())).value_or(0),
            .data = reply.value("data", Json())};
}

} // namespace

HttpRequest NetworkHelper::GetRequest(std::string_view urlPath, const Json& parms) {
    // The server time and signature are fixed here, when the request is built, and not when it is
    // sent.
    return {.url = URLHelper::AssembleGetURLStr(urlPath, parms), .timeoutSeconds = kGetTimeoutSeconds};
}

HttpRequest NetworkHelper::POSTRequest(std::string_view urlPath, const Json& getParms, const Json& postParms) {
    // Null or empty `postParms` give an empty body, not "null" or "{}".
    return {.method = HttpRequest::Method::Post,
            .url = URLHelper::AssembleGetURLStr(urlPath, getParms),
            .headers = {{"Content-Type", "application/json"}},
            .body = postParms.empty() ? "" : Engine::CompactJson(postParms),
            .timeoutSeconds = kPostTimeoutSeconds};
}

Engine::Task<Engine::HttpResponse> NetworkHelper::Send(HttpRequest request) {
    return Engine::SendAsync(*Platform::Current().http, std::move(request));
}

Json NetworkHelper::Unwrap(std::string_view responseStr, StaleClock staleClock) {
    Envelope envelope = ParseEnvelope(responseStr);
    // The sync only starts here. This reply still yields null, and nothing sends the request
    // again.
    if (envelope.status == Envelope::kClockOutOfSync && staleClock == StaleClock::Sync) {
        TimeCorrectionManager::Instance().Fetch();
    }
    return envelope.status == Envelope::kSuccess ? std::move(envelope.data) : Json();
}

void NetworkHelper::WarnOfUnreadableReply(const std::exception& error) {
    Engine::Log::Warning("DataInResponse catch Exception:{}", error.what());
}

} // namespace ZOLT::Global
