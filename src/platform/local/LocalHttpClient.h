#pragma once

#include "engine/net/HttpClient.h"

#include <deque>
#include <utility>

namespace Platform {

/// Takes every request to `LocalGameServer`, without a port or a thread. With no base URL a request's URL is just its
/// path and query.
class LocalHttpClient final : public Engine::HttpClient {
public:
    void Send(Engine::HttpRequest request, Callback onDone) override;
    void Poll() override;

private:
    std::deque<std::pair<Engine::HttpRequest, Callback>> waiting_;
};

} // namespace Platform
