/*
 * Hands each request to one worker thread and its answer back to the thread that polls. Send puts
 * a transfer in waiting_, the worker moves it to running_ while curl carries it and then to
 * ended_, and Poll takes it from there and runs its callback. The mutex is not held during a
 * callback, so a callback may call Send.
 */
#include "engine/net/CurlHttpClient.h"

#include "engine/net/CurlTransfer.h"
#include "engine/net/Url.h"

#include <algorithm>
#include <curl/curl.h>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

// Only an upper limit: network activity, curl's own timers or a wake-up end the wait sooner.
constexpr int kIdleWaitMs = 60'000;

CURLM* CreateMulti() {
    CURLM* multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
    if (multi == nullptr) {
        throw std::runtime_error("cannot start the HTTP client");
    }
    return multi;
}

} // namespace

// worker_ is declared last, so the mutex and the queues exist before the thread starts to use
// them.
CurlHttpClient::CurlHttpClient() : multi_(CreateMulti()), worker_([this](const std::stop_token& stop) { Run(stop); }) {}

CurlHttpClient::~CurlHttpClient() {
    // The stop has to be requested before the wake-up, or the worker could wake, see no stop and
    // sleep again.
    worker_.request_stop();
    curl_multi_wakeup(multi_);
    worker_.join();
    // The worker has been joined, so running_ can be touched here. Handles leave the multi handle
    // before they are freed.
    for (const Transfer& transfer : running_) {
        curl_multi_remove_handle(multi_, transfer->Handle());
    }
    running_.clear();
    waiting_.clear();
    ended_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlHttpClient::Send(HttpRequest request, Callback onDone) {
    const bool secure = IsSecureUrl(request.url);
    auto transfer = std::make_unique<CurlTransfer>(std::move(request), std::move(onDone));
    // A refused request goes straight to ended_, so its callback still waits for a Poll and does
    // not run inside Send.
    if (!secure) {
        transfer->Finish(CURLE_UNSUPPORTED_PROTOCOL);
        End(std::move(transfer));
        return;
    }
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_);
}

void CurlHttpClient::Poll() {
    // One at a time, so that a callback that throws costs no other its answer. Only those that have ended by now: a
    // callback that sends a refused request again would otherwise hold the frame for ever.
    for (std::size_t left = EndedCount(); left > 0; --left) {
        TakeEnded()->Deliver();
    }
}

void CurlHttpClient::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        StartWaiting();
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        CollectEnded();
        curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
    }
}

void CurlHttpClient::StartWaiting() {
    const std::scoped_lock lock(mutex_);
    for (Transfer& transfer : waiting_) {
        curl_multi_add_handle(multi_, transfer->Handle());
        running_.push_back(std::move(transfer));
    }
    waiting_.clear();
}

void CurlHttpClient::CollectEnded() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        // Each handle in the multi handle has its transfer in running_, so the search finds one.
        const auto found = std::ranges::find(running_, message->easy_handle, &CurlTransfer::Handle);
        Transfer transfer = std::move(*found);
        running_.erase(found);
        // The result is read first, because removing the handle invalidates the message.
        transfer->Finish(message->data.result);
        curl_multi_remove_handle(multi_, transfer->Handle());
        End(std::move(transfer));
    }
}

void CurlHttpClient::End(Transfer transfer) {
    const std::scoped_lock lock(mutex_);
    ended_.push_back(std::move(transfer));
}

std::size_t CurlHttpClient::EndedCount() {
    const std::scoped_lock lock(mutex_);
    return ended_.size();
}

CurlHttpClient::Transfer CurlHttpClient::TakeEnded() {
    const std::scoped_lock lock(mutex_);
    Transfer transfer = std::move(ended_.front());
    ended_.pop_front();
    return transfer;
}

} // namespace Engine
