/*
 * Opens the game as an editor for the tables of the project in the current folder, and reports an
 * exception as one line and a failing exit code.
 */
#include "launch/Game.h"
#include "layout/LayoutScene.h"
#include "layout/TableFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <exception>

// Run it from the top of the source tree, whose tables it edits.
int main() {
    try {
        const std::filesystem::path project = std::filesystem::current_path();
        // The result is dropped: this read stops a start from the wrong folder before the game
        // opens.
        Layout::TableFile(project, "BuildingItems").Read();

        Launch::LaunchOptions options = Launch::LaunchOptions::ForPlayer();
        options.screenSize = {1280, 900};
        options.sound = false;
        Launch::Game(Layout::InLayoutScene(options, project)).Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick-layout: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
