#include "launch/Game.h"
#include "sandbox/Sandbox.h"

#include <fmt/core.h>

#include <cstdlib>
#include <exception>

int main() {
    try {
        Launch::Game(Sandbox::InSandbox(Launch::LaunchOptions::ForPlayer())).Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick-sandbox: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
