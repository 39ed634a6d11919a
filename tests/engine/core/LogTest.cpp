/*
 * Checks that log lines reach the disk before a process dies. Each case forks a child that logs,
 * triggers a flush and kills itself, and the parent then reads the file.
 */
#include "engine/core/Log.h"

#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

using testing::HasSubstr;

// A kill must not take with it what was logged before a save or with an error.
TEST(Log, WhatASavePassOrAnErrorLogsOutlivesAKill) {
    const std::pair<const char*, void (*)()> cases[] = {
        {"a save", [] { Prefs().Commit(); }},
        {"an error", [] { Log::Error("The server did not answer"); }},
    };
    for (const auto& [name, then] : cases) {
        SCOPED_TRACE(name);
        const Testing::TempFolder folder;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::SetFile(folder / "game.log");
            // An information line is not one of the triggers; it is what follows that must bring
            // it to the file.
            Log::Info("Save GroundManager Exception: no ground");
            then();
            ::kill(::getpid(), SIGKILL);
        }
        ::waitpid(child, nullptr, 0);
        // A file that was never written reads as empty text and fails the match.
        EXPECT_THAT(ReadFile(folder / "game.log").value_or(""), HasSubstr("Save GroundManager Exception"));
    }
}

} // namespace
} // namespace Engine
