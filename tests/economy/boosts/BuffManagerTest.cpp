/*
 * Checks how boosts add up, overlap and run out. Each test starts from a newly entered park,
 * starts boosts through its manager and reads back rates or remaining seconds, moving time on by
 * jumping the clock or running the park. DoubleCoin, DoubleNPC and VehicleDriving rest at a rate
 * of 1, ManyTouristsComing at 0.
 */
#include "economy/boosts/BuffManager.h"

#include "engine/core/WallClock.h"
#include "support/ParkTest.h"

namespace TWGame {
namespace {

using namespace std::chrono_literals;

class BuffManagerTest : public ParkTest {
protected:
    void SetUp() override { EnterPark(); }

    static BuffManager& Boosts() { return *Park().buffManager; }
    static std::int64_t SecondsLeft(GrowthType type) {
        return (Boosts().CurrentBuffModelFor(type).BuffEndTs - Clock().NowMs()) / 1000;
    }
};

TEST_F(BuffManagerTest, WatchesAddUpWithABonusOnEveryFourthToTenMinutesAtMost) {
    // The fourth watch adds 360 seconds instead of 60, from 180 to 540; the sixth adds nothing, as
    // 600 is the cap.
    for (const int seconds : {60, 120, 180, 540, 600, 600}) {
        Boosts().IncreaseDoubleCoinTime();
        EXPECT_EQ(SecondsLeft(GrowthType::DoubleCoin), seconds);
    }
    EXPECT_EQ(Boosts().CurrentRateFor(GrowthType::DoubleNPC), 1);
    Clock().Jump(600s);
    // The boost still counts at the very millisecond it ends, and stops one later.
    EXPECT_EQ(Boosts().CurrentRateFor(GrowthType::DoubleCoin), 2);
    Clock().Jump(1ms);
    EXPECT_EQ(Boosts().CurrentRateFor(GrowthType::DoubleCoin), 1);
}

TEST_F(BuffManagerTest, ARestartEndsTheBoostsButKeepsTheCounts) {
    for (int watch = 0; watch < 3; ++watch)
        Boosts().IncreaseDoubleNPCTime();
    const std::int64_t firstCooldown = Boosts().ManyTouristsCD();
    Boosts().DisplayedManyTouristsDialog();
    Relaunch();
    EXPECT_EQ(Boosts().CurrentRateFor(GrowthType::DoubleNPC), 1);
    EXPECT_EQ(Boosts().ManyTouristsCD(), firstCooldown + 2);
    Boosts().IncreaseDoubleNPCTime();
    // No time is left over from before the restart, so 360 shows that this counted as the fourth
    // watch, bonus included.
    EXPECT_EQ(SecondsLeft(GrowthType::DoubleNPC), 360);
}

TEST_F(BuffManagerTest, LinerWavesOverlapAndEndOneByOne) {
    Boosts().IncreaseManyTourists();
    const std::chrono::seconds wave{SecondsLeft(GrowthType::ManyTouristsComing)};
    Clock().Jump(10s);
    Boosts().IncreaseManyTourists();
    EXPECT_EQ(Boosts().CurrentRateFor(GrowthType::ManyTouristsComing), 60);
    // This reaches the first wave's end, leaving the second's 30 for ten seconds more.
    Clock().Jump(wave - 10s);
    EXPECT_EQ(Boosts().CurrentRateFor(GrowthType::ManyTouristsComing), 30);
    Clock().Jump(10s);
    EXPECT_EQ(Boosts().CurrentRateFor(GrowthType::ManyTouristsComing), 0);
}

TEST_F(BuffManagerTest, ASecondVehicleExtendsTheFirstAndItsStartAndEndAreAnnouncedOnce) {
    const int& posts = CountPosts(Notification::BuffStatusChanged);
    Boosts().IncreaseVehicle(1.5f, 2);
    Boosts().IncreaseVehicle(2, 2);
    // Two seconds and two more make four, so the boost outlasts these three but not the next.
    Run(3);
    EXPECT_EQ(Boosts().CurrentRateFor(GrowthType::VehicleDriving), 2);
    EXPECT_EQ(posts, 1);
    Run(3);
    EXPECT_EQ(Boosts().CurrentRateFor(GrowthType::VehicleDriving), 1);
    EXPECT_EQ(posts, 2);
}

} // namespace
} // namespace TWGame
