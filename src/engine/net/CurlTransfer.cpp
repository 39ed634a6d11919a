/*
 * Prepares a curl handle for one request, gathers the reply and passes it to the callback. The
 * handle points at this object, its request body and its header list, so the transfer has to stay
 * at one address for as long as curl uses the handle. Receive runs while curl works, then Finish
 * fills in the outcome, and Deliver comes last because it moves the response out.
 */
#include "engine/net/CurlTransfer.h"

#include <fmt/format.h>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {
namespace {

constexpr size_t kMaxReplyBytes = size_t{8} * 1024 * 1024;

} // namespace

// handle_ is declared last and so destroyed first, before the headers and the body it points to.
CurlTransfer::CurlTransfer(HttpRequest request, HttpClient::Callback onDone)
    : request_(std::move(request)), onDone_(std::move(onDone)), headers_(nullptr, curl_slist_free_all),
      handle_(curl_easy_init(), curl_easy_cleanup) {
    CURL* handle = Handle();
    if (handle == nullptr) {
        throw std::runtime_error("cannot start a web request");
    }
    curl_easy_setopt(handle, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(request_.timeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, a time-out and quitting the game both wait for a name look-up that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    if (!request_.url.starts_with("https:")) {
        // Plain HTTP is only for this machine, and a proxy would carry it elsewhere.
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
    }
    if (request_.method == HttpRequest::Method::Post) {
        // Curl does not copy the body. The size is given apart, so the body may contain zero
        // bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request_.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    }
    SetHeaders();
}

void CurlTransfer::SetHeaders() {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request_.headers) {
        // Curl copies the line, so the temporary string may go.
        list = curl_slist_append(list, fmt::format("{}: {}", name, value).c_str());
    }
    headers_.reset(list);
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, list);
}

size_t CurlTransfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
    std::string& body = static_cast<CurlTransfer*>(transfer)->response_.body;
    const size_t length = size * count;
    // A chunk that would take the body past 8 MiB is refused whole, and curl then ends the
    // transfer with an error.
    if (body.size() + length > kMaxReplyBytes) {
        return CURL_WRITEFUNC_ERROR;
    }
    body.append(bytes, length);
    return length;
}

void CurlTransfer::Finish(CURLcode result) {
    long status = 0;
    // Read after a failure too: a reply that breaks off midway can have status 200 and a transport
    // error, and one that never began has status 0.
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    if (result != CURLE_OK) {
        response_.transportError = curl_easy_strerror(result);
    }
}

void CurlTransfer::Deliver() {
    onDone_(std::move(response_));
}

} // namespace Engine
