/*
 * Queues requests in Send and answers them in Poll, in the order they came, so a callback does not
 * run inside the Send that it belongs to.
 */
#include "platform/local/LocalHttpClient.h"

#include "engine/core/Runtime.h"
#include "engine/core/Uuid.h"
#include "engine/core/WallClock.h"
#include "platform/local/LocalGameServer.h"

#include <string_view>

namespace Platform {

void LocalHttpClient::Send(Engine::HttpRequest request, Callback onDone) {
    waiting_.emplace_back(std::move(request), std::move(onDone));
}

void LocalHttpClient::Poll() {
    // What a callback sends waits for the next frame.
    for (size_t due = waiting_.size(); due > 0; --due) {
        // Taken off the queue before its callback, which may add to it. The path and body below
        // are views into this request, which lives until the callback returns.
        const auto [request, onDone] = std::move(waiting_.front());
        waiting_.pop_front();
        // "/app_config?v=1" becomes "/app_config"; without a '?' the whole URL is kept.
        const std::string_view path = std::string_view(request.url).substr(0, request.url.find('?'));
        const std::int64_t nowMs = Engine::Service<Engine::WallClock>().NowMs();
        onDone(LocalGameServer::Answer({request.method, path, request.body, nowMs, Engine::IdRandom()}));
    }
}

} // namespace Platform
