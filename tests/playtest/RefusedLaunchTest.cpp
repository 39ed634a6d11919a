// The program itself, started the ways that it must refuse: it says why in one line and ends with a failure, leaving
// the data folder as it found it.
#include "engine/storage/Files.h"
#include "playtest/proof/ChildProcess.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace Playtest {
namespace {

using testing::StartsWith;

struct Refusal {
    const char* what;
    std::vector<std::string> arguments; ///< "DATA" stands for the data folder
    const char* because;
};

const Refusal kRefusals[] = {
    {"an unknown option", {"--fly", "--data-dir", "DATA"}, "tarnwick: The following argument was not expected: --fly"},
    {"a bad window", {"--window", "540", "--data-dir", "DATA"}, "tarnwick: --window takes a size like 540x960"},
    {"missing settings", {"--settings", "missing.json", "--data-dir", "DATA"}, "tarnwick: cannot use the settings"},
    {"broken settings", {"--settings", "broken.json", "--data-dir", "DATA"}, "tarnwick: cannot use the settings"},
    {"no screen", {"--data-dir", "DATA"}, "tarnwick: there is no screen to open a window on"},
};

TEST(RefusedLaunchTest, SaysWhyInOneLineAndFailsWithNothingChanged) {
    const Testing::TempFolder folder;
    Engine::ReplaceFile(folder / "broken.json", "{\"volume\": ");
    const std::filesystem::path data = folder / "data";
    for (const Refusal& refusal : kRefusals) {
        // What it prints on its error stream, and no more. Without a display, and without the leaks of a failed SDL.
        std::vector<std::string> command{"env",
                                         "-u",
                                         "DISPLAY",
                                         "-u",
                                         "WAYLAND_DISPLAY",
                                         "ASAN_OPTIONS=detect_leaks=0",
                                         "sh",
                                         "-c",
                                         "cd \"$0\" && exec \"$@\" 2>&1 >/dev/null",
                                         folder.Path(),
                                         ChildProcess::Sibling("tarnwick")};
        for (const std::string& argument : refusal.arguments)
            command.push_back(argument == "DATA" ? data.string() : argument);
        ChildProcess game(std::move(command));

        EXPECT_THAT(game.ReadLine().value_or(""), StartsWith(refusal.because)) << refusal.what;
        EXPECT_EQ(game.ReadLine(), std::nullopt) << refusal.what;
        EXPECT_EQ(game.Wait(), EXIT_FAILURE) << refusal.what;
        EXPECT_FALSE(std::filesystem::exists(data)) << refusal.what;
    }
}

} // namespace
} // namespace Playtest
