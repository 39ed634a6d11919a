/*
 * Looks up the scene function by the optional argument, lets it alter the player's launch options
 * and plays the game with them. A name not in the map or a second argument prints the usage; an
 * exception while preparing or playing is printed, and both exit with failure.
 */
#include "launch/Game.h"
#include "sandbox/Sandbox.h"

#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <map>
#include <string_view>

int main(int argc, char** argv) {
    const std::map<std::string_view, decltype(&Sandbox::InSandbox)> scenes{
        {"", Sandbox::InSandbox}, {"paddock", Sandbox::InPaddock}, {"yard", Sandbox::InYard}};
    const auto scene = scenes.find(argc > 1 ? argv[1] : "");
    if (argc > 2 || scene == scenes.end()) {
        fmt::print(stderr, "usage: tarnwick-sandbox [paddock | yard]\n");
        return EXIT_FAILURE;
    }
    try {
        Launch::Game(scene->second(Launch::LaunchOptions::ForPlayer())).Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick-sandbox: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
