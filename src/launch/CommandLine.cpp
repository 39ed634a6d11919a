/*
 * Turns the program's arguments into launch options, or into a text to print. The option handlers
 * write straight into the result while the parser runs. Help and version requests arrive as
 * exceptions and become the answer; unusable arguments leave as std::invalid_argument with a
 * message for the player.
 */
#include "launch/CommandLine.h"

#include "engine/display/Display.h"
#include "engine/storage/DataFolder.h"
#include "platform/AppInfo.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

using Engine::kSmallestWindow;

namespace Launch {
namespace {

constexpr const char* kProgram = "tarnwick";
constexpr int kLongestSide = 8192;

// 0 for anything but a whole number.
int ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The number must reach the end of the text: "540px" reads as 540 but stops at the p, so it
    // gives 0.
    return error == std::errc() && end == text.data() + text.size() ? side : 0;
}

glm::ivec2 ParseWindowSize(std::string_view text) {
    const size_t cross = text.find('x');
    // Splits at the first x. "540" alone gives a height of 0, and so does "540x960x2", whose
    // second part is "960x2".
    const glm::ivec2 size{ParseSide(text.substr(0, cross)), cross == text.npos ? 0 : ParseSide(text.substr(cross + 1))};
    // Only a size within both limits survives the clamp unchanged: 9000x960 would have its width
    // cut to 8192, so it is refused.
    if (glm::clamp(size, kSmallestWindow, glm::ivec2(kLongestSide)) != size) {
        throw std::invalid_argument(fmt::format("--window takes a size like 540x960, from {}x{} to {}x{}, not \"{}\"",
                                                kSmallestWindow.x, kSmallestWindow.y, kLongestSide, kLongestSide,
                                                text));
    }
    return size;
}

void AddPathOption(CLI::App& app, const std::string& name, std::filesystem::path& path, const std::string& kind,
                   const std::string& help) {
    // The path is held by reference and written during the parse, so it must outlive the parser.
    // The name is copied.
    const auto take = [name, &path](const std::string& text) {
        if (text.empty())
            throw std::invalid_argument(name + " takes a path, not an empty text");
        path = text;
    };
    app.add_option_function<std::string>(name, take, help)->type_name(kind);
}

} // namespace

CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
    CommandLine line;
    LaunchOptions& options = line.options;
    const std::string version = fmt::format("{} {}\n", Platform::AppInfo::kName, Platform::AppInfo::Version());

    CLI::App app("Build a dinosaur park on a sunny island. Drag with the mouse to walk.", kProgram);
    AddPathOption(app, "--data-dir", options.dataFolder, "DIR", "Where the game is saved (~/.local/share/tarnwick)");
    AddPathOption(app, "--settings", options.settingsFile, "FILE", "A JSON file that overrides the default settings");
    const auto takeSize = [&options](const std::string& text) { options.screenSize = ParseWindowSize(text); };
    app.add_option_function<std::string>("--window", takeSize, "The size of the window (540x960)")->type_name("WxH");
    app.set_version_flag("--version", version);

    try {
        // The help and version exceptions derive from CLI::ParseError, so their handlers have to
        // stand before the general one, or both requests would be reported as errors.
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        return {.answer = app.help()};
    } catch (const CLI::CallForVersion&) {
        return {.answer = version};
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(fmt::format("{} (try --help)", error.what()));
    }
    // The option refuses an empty text, so an empty folder here means that none was given.
    if (options.dataFolder.empty())
        options.dataFolder = Engine::DataFolder::DefaultPath(kProgram);
    return line;
}

} // namespace Launch
