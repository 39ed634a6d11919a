#pragma once

#include "engine/net/HttpClient.h"
#include "platform/Services.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// A game server that answers when and as the test says.
class ScriptedServer final : public Engine::HttpClient {
public:
    /// Takes the place of the running game's HTTP client.
    static ScriptedServer& Install() {
        auto& http = Platform::Current().http;
        http = std::make_unique<ScriptedServer>();
        return static_cast<ScriptedServer&>(*http);
    }

    void Send(Engine::HttpRequest request, Callback onDone) override {
        requests.push_back(std::move(request));
        callbacks_.push_back(std::move(onDone));
    }

    void Poll() override {}

    // Each answers the oldest request that has no answer yet.
    void Reply(int status, std::string body = {}) { Answer({status, std::move(body)}); }
    void ReplyData(const std::string& json) { Reply(200, R"({"status":1,"data":)" + json + "}"); }
    void Fail() { Answer({.transportError = "no network"}); }

    std::vector<Engine::HttpRequest> requests;

private:
    void Answer(Engine::HttpResponse response) { std::exchange(callbacks_.at(answered_++), {})(std::move(response)); }

    std::vector<Callback> callbacks_;
    size_t answered_ = 0;
};

} // namespace Testing
