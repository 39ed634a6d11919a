#pragma once

#include "engine/net/HttpClient.h"

#include <cstddef>
#include <curl/curl.h>
#include <memory>

namespace Engine {

/// One request as a libcurl handle, with the buffers that the handle reads from and writes to.
class CurlTransfer {
public:
    CurlTransfer(HttpRequest request, HttpClient::Callback onDone);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return handle_.get(); }
    void Finish(CURLcode result);
    /// Hands the response to whoever sent the request.
    void Deliver();

private:
    void SetHeaders();
    static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);

    HttpRequest request_;
    HttpResponse response_;
    HttpClient::Callback onDone_;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_;
    std::unique_ptr<CURL, void (*)(CURL*)> handle_;
};

} // namespace Engine
