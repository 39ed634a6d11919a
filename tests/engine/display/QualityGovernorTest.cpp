/*
 * Feeds frame times to a QualityGovernor and checks the quality it chooses for one screen size.
 */
#include "engine/display/QualityGovernor.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace std::chrono_literals;

namespace {

constexpr glm::ivec2 kDenseScreen{1080, 1920};

Quality After(QualityGovernor& governor, int frames, QualityGovernor::Seconds each) {
    for (int i = 0; i < frames; ++i)
        governor.Record(each);
    return governor.Choose(kDenseScreen);
}

TEST(QualityGovernorTest, IgnoresAHitchStepsDownUnderLoadAndRecovers) {
    // One governor lives through all the phases, so each starts from the history of the last: a
    // short hitch, steady frames, a long load, then fast frames.
    QualityGovernor governor;
    After(governor, 3, 500ms);
    EXPECT_EQ(After(governor, 40, 10ms), Quality{});
    EXPECT_EQ(After(governor, 600, 40ms), (Quality{.multisample = false, .resolution = 0.5F}));
    EXPECT_EQ(After(governor, 2000, 3ms), Quality{});
}

} // namespace
