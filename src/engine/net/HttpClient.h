#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int timeoutSeconds = 0; // for the whole exchange; 0 waits for ever
};

struct HttpResponse {
    static constexpr int kOk = 200;

    int status = 0;
    std::string body;
    std::string transportError; // why no whole reply arrived; empty when one did

    bool IsOk() const { return status == kOk && transportError.empty(); }
};

/// Carries web requests without ever holding up a frame. Requests still under way when the client is destroyed are
/// dropped without an answer.
class HttpClient {
public:
    using Callback = std::function<void(HttpResponse)>;

    virtual ~HttpClient() = default;

    /// Starts a request. The callback runs once, from a later `Poll`, whether the request succeeds or fails.
    virtual void Send(HttpRequest request, Callback onDone) = 0;
    /// Runs the callbacks of the requests that have ended. Called once a frame.
    virtual void Poll() = 0;
};

} // namespace Engine
