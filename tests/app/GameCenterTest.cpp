/*
 * Checks how GameCenter limits its saves, by earning coins one at a time and comparing the stored
 * amount as the clock jumps.
 */
#include "app/GameCenter.h"
#include "app/storage/Saved.h"
#include "economy/ledger/CoinManager.h"
#include "engine/core/WallClock.h"
#include "support/ParkTest.h"

#include <chrono>

using namespace TWGame;
using namespace std::chrono_literals;

namespace {

using GameCenterTest = ParkTest;

TEST_F(GameCenterTest, SavesAtMostOnceInTwoSecondsUnlessForcedEvenAfterTheClockWasSetBack) {
    EnterPark();
    GameCenter& park = Park();
    const auto saved = [] { return Saved::Text(CoinManager::Keys::COIN_KEY); };
    const auto earnAndSave = [&park](bool force) {
        park.coinManage->IncreaseCoin(1);
        park.TrySave(force);
    };
    park.TrySave(true);

    Clock().Jump(1999ms);
    // One millisecond short of the two seconds, so the coin stays in memory until the next call.
    earnAndSave(false);
    EXPECT_EQ(saved(), "1000");
    Clock().Jump(1ms);
    park.TrySave(false);
    EXPECT_EQ(saved(), "1001");

    earnAndSave(true);
    EXPECT_EQ(saved(), "1002");
    // The forced save restarted the interval, so this coin, the 1003rd, waits.
    earnAndSave(false);
    EXPECT_EQ(saved(), "1002");

    // The time since the last save is now negative. Saving must go on, or it would stop for an
    // hour.
    Clock().Jump(-1h);
    park.TrySave(false);
    EXPECT_EQ(saved(), "1003");
}

} // namespace
