/*
 * Checks how shops, gates and other buildings fill their stores with coins and diamonds, and how
 * those stores are paid out. The first test covers the bare arithmetic; the others enter a park
 * with one ice cream shop whose price and capacity are patched to known numbers. From there they
 * move the clock, relaunch, buy boosts or abilities, collect or upgrade, and compare the store
 * with what the flow of visitors should have brought. Stores grow on ticks, so a test that needs
 * fresh takings waits for the next tick first.
 */
#include "economy/revenue/ConsFunctionManager.h"

#include "app/storage/Saved.h"
#include "economy/boosts/BuffManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/management/ManagementCenterManager.h"
#include "engine/core/WallClock.h"
#include "support/ParkTest.h"
#include "world/constructions/ConstructionManager.h"

namespace TWGame {
namespace {

using namespace std::chrono_literals;

constexpr char kShop[] = "Constructions_ice_cream_1";
constexpr char kBetterShop[] = "Constructions_ice_cream_2";
// Must equal the max_gains written by PatchShop, since the tests compare full stores with it.
constexpr std::int64_t kCapacity = 2000;

class RevenueTest : public ParkTest {
protected:
    // Runs before each test of this fixture; a test that needs other buildings enters the park a
    // second time with its own save.
    void SetUp() override { EnterPark(PrepareShop); }

    // Kept apart from the saving of buildings so that a relaunch can patch the prices again while
    // the shop and its store come from the save.
    static void PatchShop() {
        PatchTable("Data/ConstructionFunctionalItems",
                   R"({"Constructions_ice_cream_1": {"unit_gains": 10, "max_gains": 2000}})");
    }
    static void PrepareShop() {
        PatchShop();
        SaveBuildings({kShop});
    }
    static const ConsFunctionStoredModel& Store(const char* id = kShop) { return *Revenue().GoodsStoredModel(id); }
    static void Give(std::int64_t coins, std::int64_t diamonds = 0) {
        Revenue().IncreaseSingleGoods(&Building(kShop), coins, diamonds);
    }
    void RunToNextTick() {
        const int& ticks = CountPosts(Notification::ConsFunctionCoinChanged);
        // The count is watched by reference while its starting value is copied; with both by
        // reference the comparison could not become true. A failed assertion here leaves just this
        // helper, and the calling test goes on.
        ASSERT_TRUE(RunUntil([&ticks, before = ticks] { return ticks > before; }));
    }
};

TEST(AccrualTest, TakingsFollowFlowPriceTimeAndShare) {
    const AccrualSpan tick{.milliseconds = 5000, .visitorsPerSecond = 0.5f};
    // 0.5 visitors a second for 5 seconds at 10 coins make 25.
    EXPECT_EQ(tick.Takings(10), 25);
    // The share of 3 in 11 is computed in float and widened afterwards; the comparison is exact,
    // so the expected value has to follow the same order of operations.
    EXPECT_EQ(tick.Takings(10, 3, 11), static_cast<double>(25000.0f * 3 / 11 / 1000));
    // No shares at all must give 0 and not the NaN of 0 / 0.
    EXPECT_EQ(tick.Takings(10, 0, 0), 0);
    EXPECT_EQ(Accrued(0, tick.Takings(std::numeric_limits<std::int64_t>::max()), kCapacity), kCapacity);
}

TEST_F(RevenueTest, AGapOfOverAMinuteIsTimeAwayAndAClockSetBackPaysNothing) {
    AccrualClock clock("clock");
    clock.Load();
    // Exactly a minute still counts as presence at the full rate; one millisecond more counts as
    // absence at a tenth.
    Clock().Jump(60'000ms);
    EXPECT_EQ(clock.Advance()->rate, 1);
    Clock().Jump(60'001ms);
    EXPECT_EQ(clock.Advance()->rate, static_cast<double>(0.1f));
    Clock().Jump(-1h);
    EXPECT_FALSE(clock.Advance());
    // The stamp moves back with the clock even though nothing is paid. Otherwise the 5 seconds
    // that follow would still lie before the old stamp and earn nothing.
    EXPECT_EQ(Saved::Int64("clock"), Clock().NowMs());
    Clock().Jump(5s);
    EXPECT_EQ(clock.Advance()->milliseconds, 5000);
}

TEST_F(RevenueTest, TimeAwayEarnsATenthOnTopOfTheSavedStoreUpToItsCapacity) {
    RunToNextTick();
    Give(100, 3);
    const double before = Store().coin;
    Relaunch(2 * 3600, PatchShop);
    RunToNextTick();
    // A tenth of the flow per minute, times the price of 10, times the 120 minutes away. With 5
    // paying visitors a minute that would be 600 coins.
    const double expected = before + 0.1 * PayingVisitorsPerMin() * 10 * 120;
    // Makes sure the absence is worth far more than the tolerance of 2 below, so the check cannot
    // pass when nothing was earned.
    ASSERT_GT(expected, before + 50);
    EXPECT_NEAR(Store().coin, expected, 2);
    EXPECT_EQ(Store().Diamond, 3);

    Relaunch(1000 * 3600, PatchShop);
    RunToNextTick();
    EXPECT_EQ(Store().coin, kCapacity);
}

TEST_F(RevenueTest, BoostsAndAbilitiesRaiseThePriceTheCapacityAndTheGrant) {
    Park().buffManager->IncreaseDoubleCoinTime();
    Park().buffManager->IncreaseDoubleNPCTime();
    // Both boosts double the takings of a visit: 10 x 2 x 2.
    EXPECT_EQ(Revenue().ConstructionVisitPrice(kShop), 40);

    Park().diamondManager->IncreaseDiamond(1000);
    ManagementCenterManager& abilities = *Park().managementCenterManager;
    for (const AbilityType ability : {AbilityType::BusinessConsEarnings, AbilityType::NPCVisitSpeedRate,
                                      AbilityType::BusinessConsReserves, AbilityType::EntertainmentEarnings})
        ASSERT_TRUE(abilities.UpgradeForNextLevel(abilities.CurrentBonus(ability)));
    // The product is 46.2, and the fraction is dropped.
    EXPECT_EQ(Revenue().ConstructionVisitPrice(kShop), 46); // 10 x 1.1 x 1.05 x 4
    EXPECT_EQ(Park().buffManager->CurrentTotalCoinCapacity(GroundPartType::Part1), 2400);

    const std::int64_t before = Coins();
    Park().buffManager->GainUpgradeExtraCoins();
    // One minute's takings are cut to whole coins before they are multiplied by 6, so multiplying
    // first could give a few coins more.
    EXPECT_EQ(Coins() - before, static_cast<std::int64_t>(PayingVisitorsPerMin() * 46) * 6);
}

TEST_F(RevenueTest, CollectingAPartPaysItsStoresOnceAndLeavesItsTotalsAtZero) {
    // More than the store holds, so 2000 of the 5000 are kept.
    Give(5000);
    Revenue().IncreaseDiamondForConsID(kShop, 3);
    const std::int64_t before = Coins();
    BuffManager& totals = *Park().buffManager;
    // Collecting another part must leave this part's totals as they are.
    totals.DoOneTimeGainGoods(GroundPartType::Part2);
    EXPECT_EQ(totals.CurrentTotalNeedGainCoins(GroundPartType::Part1), kCapacity);
    EXPECT_EQ(totals.CurrentTotalNeedGainDiamonds(GroundPartType::Part1), 3);

    totals.DoOneTimeGainGoods(GroundPartType::Part1);
    totals.DoOneTimeGainGoods(GroundPartType::Part1);
    EXPECT_EQ(Coins(), before + kCapacity);
    EXPECT_EQ(Park().diamondManager->Diamond(), 3);
    EXPECT_EQ(totals.CurrentTotalNeedGainCoins(GroundPartType::Part1), 0);
    EXPECT_EQ(totals.CurrentTotalNeedGainDiamonds(GroundPartType::Part1), 0);
}

TEST_F(RevenueTest, AnUpgradeTakesOverTheStoreAndEarnsAlone) {
    Give(500);
    ConstructionItemModel& upgrade = Building(kBetterShop);
    // Marks the whole price as paid, after which the end of the unlock animation puts the better
    // shop in place.
    upgrade.UpdateConsumedCoin(upgrade.MetaData.UnlockPrice);
    Park().constructionManager->UnlockAnimationFinished(upgrade);
    // Not an exact match, because a tick may already have added takings to the 500 taken over.
    EXPECT_GE(Store(kBetterShop).Coin(), 500);
    EXPECT_EQ(Revenue().ConstructionVisitPrice(kShop), 0);
    EXPECT_EQ(Revenue().CurrentTotalCoinCapacityDictionary()[GroundPartType::Part1],
              upgrade.MetaData.FunctionalModel->MaxGains());
}

TEST_F(RevenueTest, GatesShareTheVisitorsByTheirLanes) {
    constexpr char kMainGate[] = "Constructions_1_damen1";
    EnterPark([&] { SaveBuildings({kMainGate, "Constructions_gate_2"}); });
    RunToNextTick();
    // Empties the gate's store so that the next tick's takings stand there alone: a twelfth of a
    // minute's visitors, of whom this gate gets 3 in 7.
    Revenue().GainSingleGoodsFor(kMainGate, false);
    RunToNextTick();
    const auto fare = static_cast<double>(Revenue().ConstructionVisitPrice(kMainGate));
    ASSERT_GT(fare, 0);
    EXPECT_NEAR(Store(kMainGate).coin, PayingVisitorsPerMin() / 12 * fare * 3 / 7, 0.05);
}

TEST_F(RevenueTest, ADamagedSaveStartsWithEmptyStores) {
    Relaunch(3600, [] {
        // Neither text can be read as what it should hold. The shop must still get a store, and
        // the bound of 50 leaves room for the first takings.
        Saved::SetText(ConsFunctionManager::Keys::STORAGE_KEY, "{oops");
        Saved::SetText(ConsFunctionManager::Keys::LATEST_CAL_TS_KEY, "yesterday");
    });
    RunToNextTick();
    EXPECT_LT(Store().Coin(), 50);
}

} // namespace
} // namespace TWGame
