/*
 * Passes requests on to a local server and spoils its responses on the way back, according to the
 * public field fault.
 */
#include "playtest/proof/FlakyServer.h"

#include "platform/Services.h"

#include <memory>
#include <utility>

namespace Playtest {

using Engine::HttpResponse;

// The platform owns the new client, so the reference is good only until http is replaced.
FlakyServer& FlakyServer::Install() {
    auto& http = Platform::Current().http;
    http = std::make_unique<FlakyServer>();
    return static_cast<FlakyServer&>(*http);
}

// The fault is read when the response arrives, so a change made after sending still counts.
void FlakyServer::Send(Engine::HttpRequest request, Callback onDone) {
    server_.Send(std::move(request),
                 [this, onDone = std::move(onDone)](HttpResponse response) { onDone(Spoil(std::move(response))); });
}

void FlakyServer::Poll() {
    if (fault != Fault::Stalled)
        server_.Poll();
}

HttpResponse FlakyServer::Spoil(HttpResponse response) const {
    switch (fault) {
    case Fault::Unreachable:
        return {.transportError = "no network"};
    case Fault::ServerError:
        return {.status = 500, .body = "<html>Sorry</html>"};
    // The status stays as it was; a body of 101 bytes keeps 50.
    case Fault::CutShort:
        response.body.resize(response.body.size() / 2);
        return response;
    case Fault::ClockOutOfSync:
        return {.status = HttpResponse::kOk, .body = R"({"status":8})"};
    default:
        return response;
    }
}

} // namespace Playtest
