#pragma once

#include "engine/async/Task.h"
#include "engine/net/HttpClient.h"

#include <stdexcept>

namespace Engine {

/// A request that got no reply, got it too late, or got an HTTP error status.
class WebRequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Sends a request and gives its response in a later frame, or throws `WebRequestError`.
Task<HttpResponse> SendAsync(HttpClient& client, HttpRequest request);

} // namespace Engine
