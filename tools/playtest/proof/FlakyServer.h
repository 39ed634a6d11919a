#pragma once

#include "platform/local/LocalHttpClient.h"

namespace Playtest {

/// The stand-in game server behind a line that goes wrong as it is told to.
class FlakyServer final : public Engine::HttpClient {
public:
    enum class Fault { None, Unreachable, ServerError, CutShort, ClockOutOfSync, Stalled, Count };

    /// Takes the place of the running game's HTTP client.
    static FlakyServer& Install();

    void Send(Engine::HttpRequest request, Callback onDone) override;
    void Poll() override;

    Fault fault = Fault::None;

private:
    Engine::HttpResponse Spoil(Engine::HttpResponse response) const;

    Platform::LocalHttpClient server_;
};

} // namespace Playtest
