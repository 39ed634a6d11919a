#include "launch/Game.h"
#include "sandbox/Sandbox.h"

#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <string_view>

int main(int argc, char** argv) {
    const bool wantsPaddock = argc == 2 && std::string_view(argv[1]) == "paddock";
    if (argc > 1 && !wantsPaddock) {
        fmt::print(stderr, "usage: tarnwick-sandbox [paddock]\n");
        return EXIT_FAILURE;
    }
    try {
        const auto inScene = wantsPaddock ? Sandbox::InPaddock : Sandbox::InSandbox;
        Launch::Game(inScene(Launch::LaunchOptions::ForPlayer())).Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick-sandbox: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
