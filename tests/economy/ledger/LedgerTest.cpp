/*
 * Drives the coin, diamond and level managers through a running park and checks their balances,
 * saved text, notifications and log lines. A test first enters the park, with a function that
 * writes the saved amounts or price tables it relies on, and then calls the managers directly. The
 * cases sit at the edges: sums beyond 32 bits, spending more than is held, paying twice and gains
 * near the largest 64-bit number.
 */
#include "app/storage/Saved.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/ledger/LevelManager.h"
#include "support/ParkTest.h"

#include <limits>

using namespace TWGame;

namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

using LedgerTest = ParkTest;

TEST_F(LedgerTest, StartsWithAThousandCoinsAndKeepsEverythingOverARelaunch) {
    EnterPark();
    EXPECT_EQ(Coins(), 1000);
    Park().coinManage->IncreaseCoin(5'000'000'000);
    Park().diamondManager->IncreaseDiamond(7);
    // One point more than the level asks for gives level 2 with 1 point carried over, as checked
    // after the relaunch.
    Park().levelManager->IncreaseExp(Park().levelManager->CurrentLvMaxExp() + 1);

    Relaunch();

    EXPECT_EQ(Saved::Text(CoinManager::Keys::COIN_KEY), "5000001000");
    EXPECT_EQ(Coins(), 5'000'001'000);
    EXPECT_EQ(Park().diamondManager->Diamond(), 7);
    EXPECT_EQ(Park().levelManager->Level(), 2);
    EXPECT_EQ(Park().levelManager->Exp(), 1);
}

TEST_F(LedgerTest, ASpendEmptiesTheBalanceAtMostAndIsReportedOnce) {
    EnterPark([] { SaveLedger(130); });
    CoinManager& coins = *Park().coinManage;
    std::vector<std::int64_t> seen;
    coins.OnCoinChanged.Add(*this, [&seen](std::int64_t balance) { seen.push_back(balance); });

    // From 130, the first spend leaves 30, the second takes just those 30, and a spend of 0 still
    // notifies, so listeners see 30, 0, 0.
    for (const std::int64_t spend : {100, 100, 0})
        coins.ConsumeCoin(spend);
    coins.ReportProgress();
    coins.ReportProgress();

    EXPECT_EQ(seen, (std::vector<std::int64_t>{30, 0, 0}));
    EXPECT_EQ(log.Count("attribute_coin,label: no_money"), 1);
    // The two spends are summed as 100 + 30 = 130 and reported once; the second report repeats
    // just the held balance.
    EXPECT_EQ(log.Count("attribute_coin,label: consume"), 1);
    EXPECT_EQ(log.Count("KeycountValue130"), 1);
    EXPECT_EQ(log.Count("attribute_coin,label: add"), 0);
    EXPECT_EQ(log.Count("attribute_coin,label: hold"), 2);
}

TEST_F(LedgerTest, RaisesOneLevelForEachGainAndSaturatesBeyondTheTable) {
    EnterPark([] { PatchTable("Data/Level", R"({"1": {"exp": 100}, "2": {"exp": 50}, "3": null})"); });
    LevelManager& levels = *Park().levelManager;
    const int& levelUps = CountPosts(Notification::LevelUp);

    // At 25 coins a point, 5024 coins give 200 points and the last 24 nothing. Level 1 takes 100
    // of them; the other 100 would cover level 2's 50, but a gain raises one level at most.
    levels.ConsumedCoinExchangeExp(200 * 25 + 24);
    EXPECT_EQ(std::pair(levels.Level(), levels.Exp()), std::pair(2, std::int64_t{100}));
    // A gain of nothing still triggers the level-up that was due: 100 - 50 leaves 50 at level 3.
    levels.IncreaseExp(0);
    EXPECT_EQ(std::pair(levels.Level(), levels.Exp()), std::pair(3, std::int64_t{50}));
    levels.IncreaseExp(kMost);
    Park().coinManage->IncreaseCoin(kMost);

    EXPECT_EQ(std::pair(levels.Level(), levels.Exp()), std::pair(3, kMost));
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(Coins(), kMost);
}

TEST_F(LedgerTest, AStepPaysNoMoreThanIsOwedOrThanThereIsAndNothingTowardADiamondPrice) {
    EnterPark([] {
        SaveLedger(80);
        PatchTable("Data/GroundItems", R"({"Ground_1_0": {"unlock_price": 50}, "Ground_2_0": {"unlock_price": 150}})");
        PatchTable("Data/ConstructionMetaItems", R"({"Constructions_1_damen1": {"unlock_type": 1}})");
    });
    CoinManager& coins = *Park().coinManage;

    // A diamond price leaves the 80 coins alone. The first ground then takes its 50 once, and the
    // second gets the remaining 30 of its 150, so 120 stay owed.
    coins.ConsumeCoinForUnlockConstruction(10, Building("Constructions_1_damen1"));
    coins.ConsumeCoinForUnlockGroundLv1(1000, Ground("Ground_1_0"));
    coins.ConsumeCoinForUnlockGroundLv1(1000, Ground("Ground_1_0"));
    EXPECT_EQ(Coins(), 30);
    coins.ConsumeCoinForUnlockGroundLv1(1000, Ground("Ground_2_0"));

    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Ground("Ground_2_0").RemainingUnlockPrice(), 120);
}

} // namespace
