/*
 * Checks how command line arguments become launch options or a text that answers a question, and
 * that bad arguments throw. The helper puts a program name in front, as a real argument list has,
 * so the cases list just what a player would type.
 */
#include "launch/CommandLine.h"

#include <gmock/gmock.h>

using Launch::CommandLine;
using testing::HasSubstr;

namespace {

// Takes the list by value because the program name is inserted into it; the caller's list, which
// is const in the refusal test, stays as it was.
CommandLine Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "tarnwick");
    return CommandLine::Parse(arguments);
}

TEST(CommandLineTest, ReadsItsOptionsAndAnswersQuestions) {
    // Covers both ways to give a value: as the next argument and after an equals sign.
    const CommandLine line = Parse({"--data-dir", "saves", "--settings=s.json", "--window", "360x640"});
    EXPECT_EQ(line.answer, "");
    EXPECT_EQ(line.options.dataFolder, "saves");
    EXPECT_EQ(line.options.settingsFile, "s.json");
    EXPECT_EQ(line.options.screenSize, glm::ivec2(360, 640));
    EXPECT_THAT(Parse({"--help"}).answer, HasSubstr("--data-dir"));
    EXPECT_THAT(Parse({"--version"}).answer, HasSubstr("Tarnwick 1."));
}

TEST(CommandLineTest, RefusesBadArguments) {
    // In order: an unknown option, an argument that belongs to no option, a value that is absent
    // or empty, and window sizes with no height, trailing text, a zero side, and a height of
    // 99999999999, which does not fit in a 32-bit int.
    const std::vector<std::vector<const char*>> cases{{"--fly"},
                                                      {"stray"},
                                                      {"--data-dir"},
                                                      {"--data-dir", ""},
                                                      {"--window", "540"},
                                                      {"--window", "540x960px"},
                                                      {"--window", "0x960"},
                                                      {"--window", "540x99999999999"}};
    for (const auto& arguments : cases)
        EXPECT_THROW(Parse(arguments), std::invalid_argument) << arguments.back();
}

} // namespace
