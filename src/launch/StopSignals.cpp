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
}

bool Arrived() {
    return arrived;
}

} // namespace Launch::StopSignals
