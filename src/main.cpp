#include "launch/CommandLine.h"
#include "launch/Game.h"
#include "launch/StopSignals.h"

#include <fmt/core.h>

#include <cstdlib>
#include <exception>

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
