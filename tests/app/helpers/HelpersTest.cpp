#include "app/helpers/CameraHelper.h"
#include "app/helpers/GameHelper.h"
#include "app/helpers/TwHelper.h"
#include "support/EngineTest.h"

using namespace TWGame;
using namespace std::chrono_literals;

using HelpersTest = EngineTest;

TEST(TwHelper, DisplaysAmounts) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5, "-5"},       {9'999, "9999"},   {12'345, "12.3K"},   {15'000, "15K"},
        {99'999, "100K"}, {999'999, "999K"}, {1'250'000, "1.2M"}, {2'500'000'000, "2.5B"}};
    for (const auto& [coin, text] : cases)
        EXPECT_EQ(TwHelper::DisplayCoin(coin), text);
}

TEST(TwHelper, ABoardTakesMoreTheLongerItIsHeldAndTheMoreIsMissing) {
    EXPECT_EQ(TwHelper::OnceConsumeCoin(9'999, 50'000, 499), 2);
    EXPECT_EQ(TwHelper::OnceConsumeCoin(10'000, 50'000, 499), 200);
    EXPECT_EQ(TwHelper::OnceConsumeCoin(1'000'000, 1'000'000, 500), 2'000'000);
    EXPECT_EQ(TwHelper::OnceConsumeCoin(500, 600'000, 1200), 1'200);
    EXPECT_EQ(TwHelper::OnceConsumeCoin(500, 600'000, 1250), 3'000);
    EXPECT_EQ(TwHelper::OnceConsumeCoin(500, 600'000, 1500), 10'000);
}

TEST_F(HelpersTest, PositionsMapToGroundsWithHalvesToEven) {
    EXPECT_EQ(GameHelper::InferGroundIDWithPosition({8.89f, 0, -8.89f}), "Ground_0_0");
    EXPECT_EQ(GameHelper::InferGroundIDWithPosition(GameHelper::ParseVector3("-17.78, 0,35.56")), "Ground_2_-1");
    EXPECT_THROW(GameHelper::ParseVector3("1,2"), std::invalid_argument);
}

TEST_F(HelpersTest, ADailyCounterStartsAgainAtLocalMidnight) {
    clock->utcOffset = 11h;
    GameHelper::TodayNeedAddCountForKey("count");
    GameHelper::TodayNeedAddCountForKey("count");
    clock->Jump(59min);
    EXPECT_EQ(GameHelper::TodayTotalCountForKey("count"), 2);
    clock->Jump(1min);
    EXPECT_EQ(GameHelper::TodayTotalCountForKey("count"), 0);
}

TEST_F(HelpersTest, ACameraEndsInItsOwnPlaceEvenIfSwitchedToTwiceInMidGlide) {
    Object& near = Object::Create("Near");
    Object& far = Object::Create("Far").SetLocalPosition({0, 30, 0});
    for (int round = 0; round < 2; ++round) {
        CameraHelper::SmoothnessChangeCamera(near, far);
        Run(0.2);
    }
    Run(1);
    EXPECT_EQ(far.Position(), Vec3(0, 30, 0));
    EXPECT_FALSE(near.IsActive());
}
