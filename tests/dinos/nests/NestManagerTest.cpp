/*
 * Exercises the nest manager through a running park: how finished grounds raise a nest's
 * decoration and stars, which dinosaurs may settle where, and how coins accrue and are collected.
 * State is set up by patched tables and saves applied as the park starts, then driven through
 * manager calls and simulated time. Expected values build on earlier steps within a test, so the
 * order of calls matters.
 */
#include "dinos/nests/NestManager.h"

#include "app/storage/StaticTable.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/management/ManagementCenterManager.h"
#include "engine/core/WallClock.h"
#include "support/NestTest.h"
#include "visitors/wharves/WharfManager.h"

namespace TWGame {
namespace {

class NestManagerTest : public NestTest {
protected:
    static std::vector<std::string> Candidates(const char* nest) {
        std::vector<std::string> species;
        for (const DinoModelPtr& dino : Nests().UnNestedDinoModelsWithNestID(nest))
            species.push_back(dino->metaID);
        return species;
    }

    /// Runs through the next accrual, with the clock moved by that much, and tells what the nest has gained.
    std::int64_t NextGain(std::int64_t jumpMs = 0) {
        Store().StoredCoin = 0;
        // Two unlocked dinosaurs must exist before this is called. Their moods are set again on
        // each call, so that gains measured one after another start from the same values.
        Dinos().UnlockedDinoModels[0]->emotion = 100;
        Dinos().UnlockedDinoModels[1]->emotion = 55;
        Clock().Jump(std::chrono::milliseconds(jumpMs));
        Run(5);
        return Store().StoredCoin;
    }
};

TEST_F(NestManagerTest, GroundsAndBuildingsDecorateANest) {
    EnterPark();
    // Held by reference because the count goes on rising as posts arrive; a copy would stay at its
    // present value.
    const int& completions = CountPosts(Notification::NestCompleted);
    Nests().NestGroundCompleted("Ground_0_0");
    Nests().NestGroundCompleted("");
    Nests().IncreaseGoodsForNestID("nest_6", 5, 5);
    EXPECT_TRUE(Nests().UnlockedNestModels().empty());
    EXPECT_EQ(Store("nest_6").StoredDiamond, 0);
    EXPECT_EQ(Nests().StarValueForNestID("nest_6"), 1);

    const struct {
        const char* ground;
        int decoration;
        int stars;
    } steps[] = {{"Ground_6_0", 12, 1}, {"Ground_7_0", 25, 1}, {"Ground_6_1", 37, 1}, {"Ground_7_1", 50, 2}};
    for (const auto& [ground, decoration, stars] : steps) {
        Nests().NestGroundCompleted(ground);
        EXPECT_EQ(Nests().DecorateValueForNestID("nest_6"), decoration);
        EXPECT_EQ(Nests().StarValueForNestID("nest_6"), stars);
    }
    EXPECT_EQ(completions, 4);
    // The 250 adds to the 50 from the grounds, and the sum of 300 must survive a relaunch.
    Nests().NestConstructionCompleted("nest_6", 250);
    Relaunch();
    EXPECT_EQ(Nests().DecorateValueForNestID("nest_6"), 300);
    EXPECT_EQ(Nests().StarValueForNestID("nest_6"), 10);
}

TEST_F(NestManagerTest, EachTypeSettlesInOneNestAndDedicatedNestsTakeOnlyTheirOwn) {
    using Names = std::vector<std::string>;
    EnterNest();
    const DinoModelPtr first = Own("triceratops");
    for (const char* species : {"stegosaurus", "archelon", "protoceratops"})
        Own(species);
    EXPECT_EQ(Candidates("nest_1"), (Names{"triceratops", "stegosaurus", "protoceratops"}));
    EXPECT_EQ(Candidates("nest_6"), Names{"archelon"});
    EXPECT_TRUE(Nests().NPCVisitableNestModels().empty());

    const int& settlings = CountPosts(Notification::DinoSettledNest);
    // Neither an empty nest ID nor a second home is accepted, and the refusals post nothing, so
    // the count ends at one.
    EXPECT_FALSE(Nests().SettleDinoToNest(first, ""));
    EXPECT_TRUE(Nests().SettleDinoToNest(first, kNest));
    EXPECT_FALSE(Nests().SettleDinoToNest(first, "nest_2"));
    EXPECT_EQ(settlings, 1);
    // With triceratops settled here, stegosaurus is no longer offered for this nest but still is
    // for nest_2.
    EXPECT_EQ(Candidates("nest_1"), Names{"protoceratops"});
    EXPECT_EQ(Candidates("nest_2"), Names{"stegosaurus"});
    EXPECT_EQ(Nests().NPCVisitableNestModels().size(), 1U);
}

TEST_F(NestManagerTest, ANestEarnsByMoodDecorationAndFlowAndIsCollected) {
    EnterPark([] {
        PatchTable("Data/DinoMetadata", R"({"triceratops": {"visit_price": 10}})");
        SaveNest({{"triceratops"}, {"triceratops"}});
    });
    Wharves().NPCTotalCountPerMin = 30;
    Wharves().NPCAvgRate = 1;
    // A price of 7 at 30 visitors a minute makes 210 coins a minute; five seconds earn 17.5, of
    // which 17 are stored.
    EXPECT_EQ(NextGain(), 17);
    EXPECT_EQ(Nests().NestDinoVisitPrice(kNest), 15);
    EXPECT_EQ(Nests().NestVisitPrice(kNest), 7);
    EXPECT_EQ(Nests().CreateCoinsPerMin(), 210);

    // A clock set back earns nothing, and the next accrual is normal again.
    EXPECT_EQ(NextGain(-60'000), 0);
    EXPECT_EQ(NextGain(), 17);
    // The jump plus the five seconds run make one hour: 60 × 210 = 12,600 coins, scaled by the
    // offline rate.
    EXPECT_NEAR(NextGain(3'595'000), 12'600 * Park().managementCenterManager->OfflineGainRate(), 1);

    const std::int64_t capacity = Nests().NestModelForID(kNest).metadataModel.CoinCapacity;
    // Coins beyond the capacity are dropped, while the diamonds add up: 1 here and 2 below give
    // the 3 collected.
    Nests().IncreaseGoodsForNestID(kNest, 2 * capacity, 1);
    Run(5);
    Nests().IncreaseDiamondForNestID(kNest, 2);
    EXPECT_EQ(Nests().CurrentTotalCoinCountDictionary[GroundPartType::Part1], capacity);

    const std::int64_t before = Coins();
    // Collecting another part of the park must leave this nest's coins alone.
    Nests().GainAllGoods(GroundPartType::Part2);
    EXPECT_EQ(Coins(), before);
    Nests().GainAllGoods(GroundPartType::Part1);
    EXPECT_EQ(Coins(), before + capacity);
    EXPECT_EQ(Park().diamondManager->Diamond(), 3);
    EXPECT_EQ(Nests().CurrentTotalCoinCountDictionary[GroundPartType::Part1], 0);
    EXPECT_EQ(Nests().CurrentTotalDiamondCountDictionary[GroundPartType::Part1], 0);
}

TEST_F(NestManagerTest, ANestWithoutGroundsIsATableError) {
    Launch([] { PatchTable("Data/NestMetadata", R"({"nest_2": {"ground_count": 0}})"); });
    // A separate manager is awakened by hand, so the exception reaches the check directly.
    EXPECT_THROW(NestManager().Awake(), TableError);
}

} // namespace
} // namespace TWGame
