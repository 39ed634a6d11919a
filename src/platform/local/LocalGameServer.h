#pragma once

#include "engine/core/Random.h"
#include "engine/net/HttpClient.h"

#include <cstdint>
#include <string_view>

/// The six endpoints of the game server, answered inside the process so that the game works offline from its first
/// launch. It issues ids and tells the time; what it is sent is checked for form and then let go.
namespace Platform::LocalGameServer {

/// All that an answer depends on, so that it can be given on any thread.
struct Call {
    Engine::HttpRequest::Method method;
    std::string_view path; // without the query
    std::string_view body;
    std::int64_t nowMs;
    Engine::Random random; // for new ids
};

Engine::HttpResponse Answer(const Call& call);

} // namespace Platform::LocalGameServer
