#pragma once

#include "engine/net/HttpClient.h"

#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace Engine {

class CurlTransfer;

/// The HTTP client on libcurl. Transfers run on a thread of their own, so a TLS handshake never costs a frame and an
/// upload goes on while the game is in the background. Certificates are verified, redirects are not followed, and a
/// URL that is not secure (see `IsSecureUrl`) fails without being sent.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    void Send(HttpRequest request, Callback onDone) override;
    void Poll() override;

private:
    using Transfer = std::unique_ptr<CurlTransfer>;

    void Run(const std::stop_token& stop);
    void StartWaiting();
    void CollectEnded();
    void End(Transfer transfer);
    std::size_t EndedCount();
    Transfer TakeEnded();

    void* multi_; // a CURLM

    std::mutex mutex_; // guards waiting_ and ended_
    std::vector<Transfer> waiting_;
    std::deque<Transfer> ended_;

    std::vector<Transfer> running_; // the worker's alone
    std::jthread worker_;
};

} // namespace Engine
