#include "launch/StopSignals.h"

#include <atomic>
#include <csignal>

namespace Launch::StopSignals {
namespace {

std::atomic<bool> arrived = false;

} // namespace

void Watch() {
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, [](int) { arrived = true; });
    // Closing the terminal, unless whoever started the game asked for it to go on.
    if (std::signal(SIGHUP, [](int) { arrived = true; }) == SIG_IGN)
        std::signal(SIGHUP, SIG_IGN);
}

bool Arrived() {
    return arrived;
}

} // namespace Launch::StopSignals
