// tarnwick-viewer: draws templates side by side on one sheet, for looking at models without playing the game.

#include "content/Catalogue.h"
#include "engine/assets/Assets.h"
#include "engine/display/Display.h"
#include "viewer/ContactSheet.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

// In the same unit as `--pitch`, since `--game` stores it in the same field.
constexpr float kGamePitch = 40;

// Binds each option to a field of `options` by reference, so `options` must outlive the parse. A
// field whose option is not given keeps the default it had.
void AddOptions(CLI::App& app, Viewer::SheetOptions& options) {
    app.add_option("keys", options.keys, "Template keys, or the beginnings of keys")->required();
    app.add_option("--size", options.cellSize, "The side of each picture, in pixels")->check(CLI::Range(32, 4096));
    app.add_option("--columns", options.columns, "Pictures in a row")->check(CLI::PositiveNumber);
    // The comma splits one argument into several headings: `--yaw 0,90,180` gives three.
    app.add_option("--yaw", options.yaws, "The camera's headings, a picture for each; 180 faces a model")
        ->delimiter(',');
    app.add_option("--pitch", options.pitch, "How steeply the camera looks down");
    app.add_option("--zoom", options.zoom, "Above 1 crops");
    // CLI11 runs callbacks in the order of declaration, not of the command line, so `--game`,
    // declared after `--yaw` and `--pitch`, overrides both wherever it is typed. The zoom stays as
    // given.
    app.add_flag_callback(
        "--game",
        [&options] {
            options.yaws = {0};
            options.pitch = kGamePitch;
        },
        "Look as the game's camera does: north, and down");
    app.add_option("--state", options.states, "Animator states, a picture for each")->delimiter(',');
    app.add_option("--set", options.parameters, "Animator parameters, as name=value, or triggers")->delimiter(',');
    app.add_option("--time", options.times, "Seconds to play first, a picture for each")->delimiter(',');
    app.add_flag("--sea", options.onSea, "Stand the models in the sea");
}

} // namespace

int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape): only a badly declared option throws
    Viewer::SheetOptions options;
    std::string file = "sheet.png";
    CLI::App app("Draws templates side by side on one sheet");
    app.add_option("-o,--out", file, "The PNG file to write");
    AddOptions(app, options);
    // Returns from `main` on a bad argument or `--help`, before any display is opened.
    CLI11_PARSE(app, argc, argv);

    try {
        Engine::Runtime runtime;
        // One number fills both sides, so a cell size of 256 opens a display of 256 by 256.
        runtime.Provide<Engine::Display>(Engine::OpenOffscreenDisplay(glm::ivec2(options.cellSize)));
        Content::RegisterAll(Engine::Service<Engine::Assets>());
        Viewer::DrawSheet(options).SavePng(file);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick-viewer: {}\n", error.what());
        return 1;
    }
}
