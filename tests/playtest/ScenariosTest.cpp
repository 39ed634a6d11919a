/*
 * Runs each scenario that is not marked long as a separate test, which fails with the outcome's
 * JSON line.
 */
#include "playtest/Scenario.h"

#include <gtest/gtest.h>

namespace Playtest {
namespace {

// Gives indices, which the test and its name generator look up again, so the order of
// AllScenarios() must not change during a run.
std::vector<std::size_t> ShortScenarios() {
    std::vector<std::size_t> indices;
    for (std::size_t index = 0; index < AllScenarios().size(); ++index) {
        if (!AllScenarios()[index].isLong)
            indices.push_back(index);
    }
    return indices;
}

class ScenarioTest : public testing::TestWithParam<std::size_t> {};

TEST_P(ScenarioTest, MeetsItsGoalWithNoExceptionLogged) {
    const Outcome outcome = Playtest::Run(AllScenarios()[GetParam()]);
    EXPECT_TRUE(outcome.Passed()) << outcome.ToJsonLine();
}

INSTANTIATE_TEST_SUITE_P(Playtest, ScenarioTest, testing::ValuesIn(ShortScenarios()),
                         [](const auto& test) { return std::string(AllScenarios()[test.param].name); });

} // namespace
} // namespace Playtest
