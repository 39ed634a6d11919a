#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// The stand-in game server behind a real port of this machine, for testing the real HTTP client.
class LoopbackServer {
public:
    struct Received {
        std::string path;
        std::multimap<std::string, std::string> query; // decoded
        std::string contentType;
        std::string contentEncoding;
        std::string body; // unzipped
    };

    static constexpr std::int64_t kNowMs = 2'000'000'000'000;

    /// Takes a free port and refuses connections to it until `Start`.
    LoopbackServer();
    ~LoopbackServer();

    void Start();
    std::string Url() const;

    /// From now on every request gets this reply.
    void ReplyWith(int status, std::string body);
    /// From now on no request gets any.
    void Hang();

    std::vector<Received> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Calls `step` about once a millisecond until the condition holds, and tells whether it did within half a minute.
bool WaitInRealTime(const std::function<void()>& step, const std::function<bool()>& condition);

} // namespace Testing
