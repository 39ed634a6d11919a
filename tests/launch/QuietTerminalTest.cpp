/*
 * Checks that text which libraries write to stderr is held back and ends up in the log under a
 * given name, while a dying process still shows it. Each test writes to stderr inside the lifetime
 * of a QuietTerminal and looks at the log and the real stderr afterwards. The capture of stderr
 * starts first, so it stands for the terminal that is given back at the end.
 */
#include "launch/QuietTerminal.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

using Launch::QuietTerminal;

namespace {

TEST(QuietTerminalTest, WhatLibrariesSayGoesToTheLogInsteadOfTheTerminal) {
    const Engine::Log::Capture log;
    testing::internal::CaptureStderr();
    {
        const QuietTerminal quiet("The driver");
        std::fputs("no device here\nnor here\n", stderr);
        // A nested one changes nothing: its text is still logged under the outer name, and its own
        // name never appears.
        const QuietTerminal inner("Another");
        std::fputs("still held\n", stderr);
    }
    std::fputs("ours\n", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ours\n");
    EXPECT_EQ(log.Count("The driver said: no device here"), 1);
    EXPECT_EQ(log.Count("The driver said: nor here"), 1);
    EXPECT_EQ(log.Count("The driver said: still held"), 1);
    EXPECT_EQ(log.Count("Another"), 0);
}

TEST(QuietTerminalTest, ALibraryThatSaysTooMuchIsNeverKeptWaitingNorFloodsTheLog) {
    const Engine::Log::Capture log;
    testing::internal::CaptureStderr();
    {
        const QuietTerminal quiet("The driver");
        std::fputs("first\n", stderr);
        // With the newline each line is 1024 bytes, so the loop writes 8 MiB. That is far more
        // than a pipe holds, and the writer would block if nobody read along.
        const std::string line(1023, 'x');
        for (int i = 0; i < 8 * 1024; ++i)
            std::fprintf(stderr, "%s\n", line.c_str());
    }
    std::fputs("ours\n", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ours\n");
    EXPECT_EQ(log.Count("The driver said: first"), 1);
    // 8193 lines were written, the first one included. 8193 - 8153 leaves 40 that are logged one
    // by one, and the summary keeps the total under 50.
    EXPECT_EQ(log.Count("The driver said 8153 lines more"), 1);
    EXPECT_LT(log.Lines().size(), 50U);
}

// The reason for a death is the last thing said, and it must reach the terminal with what came before it.
TEST(QuietTerminalDeathTest, WhatWasHeldReachesTheTerminalWhenTheProcessDies) {
    // This style runs the test binary anew for each death, which avoids forking a process that may
    // already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::function<void()> deaths[] = {
        [] { std::abort(); },
        [] { std::raise(SIGSEGV); },
        [] { std::raise(SIGBUS); },
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
        // Ends through the sanitizer's report, which raises no signal.
        [] {
            // The volatile pointer has to be loaded again for each use, which keeps the compiler
            // from dropping the read.
            const auto* volatile freed = new int(1);
            delete freed;
            std::fprintf(stderr, "%d\n", *freed);
        },
#endif
#endif
    };
    for (const auto& die : deaths) {
        // The pattern is matched against what the child wrote to stderr. No destructor runs in
        // these deaths, so the held text has to get out some other way.
        EXPECT_DEATH(
            {
                const QuietTerminal quiet("The driver");
                std::fputs("corrupted double-linked list\n", stderr);
                die();
            },
            "corrupted double-linked list");
    }
}

} // namespace
