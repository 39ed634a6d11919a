/*
 * Answers real HTTP requests on a loopback port. Construction only reserves the port; Start binds
 * the HTTP server to the same one and listens on a separate thread. A request is recorded, held
 * while the server hangs, and then given the fixed reply if one is set, or else the answer of
 * LocalGameServer. The test's thread and the server's threads share the flag, the reply and the
 * record, all under one mutex.
 */
#include "support/LoopbackServer.h"

#include "engine/net/Gzip.h"
#include "engine/storage/FileDescriptor.h"
#include "platform/local/LocalGameServer.h"

#include <condition_variable>
#include <httplib.h>
#include <mutex>
#include <optional>
#include <thread>

namespace Testing {
namespace {

using Method = Engine::HttpRequest::Method;

constexpr const char* kHost = "127.0.0.1";

// A socket that is bound but does not listen keeps the port from other tests, and connections to it are refused.
int ReservePort(int socket) {
    // Lets the HTTP server bind this port later while the reservation still holds it; both sockets
    // need the option.
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
    // The port is left at zero, so the system picks a free one, and getsockname then writes it
    // into the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(socket, generic, length) != 0 || ::getsockname(socket, generic, &length) != 0) {
        throw std::runtime_error("no free port");
    }
    return ntohs(address.sin_port);
}

Engine::HttpResponse AnswerAsStandIn(const httplib::Request& request) {
    // The HTTP library has unzipped the body, which proves it to be gzip, and the handlers expect it as it was sent.
    const bool zipped = request.get_header_value("Content-Encoding") == "gzip";
    const std::string body = zipped ? Engine::Gzip(request.body) : request.body;
    // Start registers handlers for GET and POST only, so whatever is not a POST is passed on as a
    // GET.
    const Method method = request.method == "POST" ? Method::Post : Method::Get;
    return Platform::LocalGameServer::Answer({method, request.path, body, LoopbackServer::kNowMs, Engine::Random()});
}

} // namespace

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the wait, so a test can see a request that is left hanging.
        received.push_back({request.path, request.params, request.get_header_value("Content-Type"),
                            request.get_header_value("Content-Encoding"), request.body});
        // Waiting gives up the mutex, so Requests, ReplyWith and the destructor can still take it
        // while a request is held.
        released.wait(lock, [this] { return !hanging; });
        const Engine::HttpResponse reply = fixedReply ? *fixedReply : AnswerAsStandIn(request);
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    }

    // The order of the members matters. The reservation must exist before the port is read from
    // it, and the listener comes last so that it is destroyed, and thus joined, before the server
    // and the mutex that its handlers use.
    Engine::FileDescriptor reservation{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    int port = ReservePort(reservation.Get());

    std::mutex mutex;
    std::condition_variable released;
    bool hanging = false;
    std::optional<Engine::HttpResponse> fixedReply;
    std::vector<Received> received;

    httplib::Server server;
    std::jthread listener;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {}

LoopbackServer::~LoopbackServer() {
    {
        // Held requests are let go before the server stops; a handler still waiting would keep the
        // listener from ending, and joining it would block forever.
        const std::scoped_lock lock(state_->mutex);
        state_->hanging = false;
    }
    state_->released.notify_all();
    state_->server.stop();
}

void LoopbackServer::Start() {
    httplib::Server& server = state_->server;
    const auto serve = std::bind_front(&State::Serve, state_.get());
    server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve));
    // An idle connection would hold up stopping.
    server.set_keep_alive_max_count(1);
    if (!server.bind_to_port(kHost, state_->port)) {
        throw std::runtime_error("cannot listen on " + Url());
    }
    state_->listener = std::jthread([&server] { server.listen_after_bind(); });
    // Waits until the server runs, because stopping an httplib server that is not yet running has
    // no effect, and the listener would then go on.
    WaitInRealTime([] {}, [&server] { return server.is_running(); });
}

std::string LoopbackServer::Url() const {
    return std::string("http://") + kHost + ':' + std::to_string(state_->port);
}

void LoopbackServer::ReplyWith(int status, std::string body) {
    const std::scoped_lock lock(state_->mutex);
    state_->fixedReply = {status, std::move(body)};
}

void LoopbackServer::Hang() {
    const std::scoped_lock lock(state_->mutex);
    state_->hanging = true;
}

std::vector<LoopbackServer::Received> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state_->mutex);
    // Returns a copy made under the lock, since later requests may still append to the record.
    return state_->received;
}

bool WaitInRealTime(const std::function<void()>& step, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, so a condition that came true in the last step before the deadline still
    // counts.
    return condition();
}

} // namespace Testing
