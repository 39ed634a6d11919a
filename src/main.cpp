#include "launch/CommandLine.h"
#include "launch/Game.h"
#include "launch/StopSignals.h"

#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#if __has_feature(thread_sanitizer)
// The graphics driver and the X libraries synchronise their threads in ways that ThreadSanitizer cannot follow.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming): the name that it looks for
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:swrast_dri.so\nrace:swrast_dri.so\n"
           "deadlock:libEGL_mesa.so\ndeadlock:libX11.so\ndeadlock:libxcb.so\n";
}
#endif

int main(int argc, char** argv) {
    try {
        const auto commandLine = Launch::CommandLine::Parse({argv, static_cast<size_t>(argc)});
        if (!commandLine.answer.empty()) {
            fmt::print("{}", commandLine.answer);
            return EXIT_SUCCESS;
        }
        // Already during the launch, which writes to the data folder too.
        Launch::StopSignals::Watch();
        Launch::Game(commandLine.options).Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
