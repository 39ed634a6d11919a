/*
 * Plays the monkey scenario twice with the same seed, each time in a folder of its own, and
 * compares the two saves value by value.
 */
#include "engine/storage/Prefs.h"
#include "playtest/Scenario.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Playtest {
namespace {

using Engine::Prefs;

Prefs::Values SaveOfAMonkey(std::uint64_t seed) {
    const Testing::TempFolder folder;
    const Scenario& monkey = *std::ranges::find(AllScenarios(), "monkey", &Scenario::name);
    const Outcome outcome = Run(monkey, {.dataFolder = folder.Path(), .seed = seed, .minutes = 1.5});
    EXPECT_TRUE(outcome.Passed()) << outcome.ToJsonLine();
    // Opened after the run has ended, so the comparison covers what reached the disk.
    Prefs saved;
    saved.Open(folder.Path());
    return saved.All();
}

class SameSeedTest : public testing::TestWithParam<std::uint64_t> {};

TEST_P(SameSeedTest, TheSameSeedAndTouchesGiveTheSameSave) {
    const Prefs::Values first = SaveOfAMonkey(GetParam());
    // Two empty saves would be equal and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(SaveOfAMonkey(GetParam()), first);
}

// The finished park, and a rich new game.
INSTANTIATE_TEST_SUITE_P(Playtest, SameSeedTest, testing::Values(5, 2));

} // namespace
} // namespace Playtest
