/*
 * Turns a client's callback into a task that can be awaited. A transport error is checked before
 * the status, since a reply that broke off may still carry a good one.
 */
#include "engine/net/WebRequest.h"

#include <fmt/format.h>
#include <string>
#include <utility>

namespace Engine {
namespace {

constexpr int kFirstErrorStatus = 400;

} // namespace

Task<HttpResponse> SendAsync(HttpClient& client, HttpRequest request) {
    // Errors get logged, and the query holds the player's ids.
    const std::string address = request.url.substr(0, request.url.find('?'));

    const Promise<HttpResponse> reply;
    client.Send(std::move(request), [reply](HttpResponse response) { reply.Resolve(std::move(response)); });
    HttpResponse response = co_await reply.GetTask();

    if (!response.transportError.empty()) {
        throw WebRequestError(fmt::format("{}: {}", address, response.transportError));
    }
    // Statuses below 400, redirects such as 302 among them, go back to the caller as ordinary
    // responses.
    if (response.status >= kFirstErrorStatus) {
        throw WebRequestError(fmt::format("{}: HTTP status {}", address, response.status));
    }
    co_return response;
}

} // namespace Engine
