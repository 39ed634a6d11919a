#include "playtest/Scenario.h"

#include <gtest/gtest.h>

namespace Playtest {
namespace {

class ScenarioTest : public testing::TestWithParam<std::size_t> {};

TEST_P(ScenarioTest, MeetsItsGoalWithNoExceptionLogged) {
    const Outcome outcome = Playtest::Run(AllScenarios()[GetParam()]);
    EXPECT_TRUE(outcome.Passed()) << outcome.ToJsonLine();
}

INSTANTIATE_TEST_SUITE_P(Playtest, ScenarioTest, testing::Range<std::size_t>(0, AllScenarios().size()),
                         [](const auto& test) { return std::string(AllScenarios()[test.param].name); });

} // namespace
} // namespace Playtest
