/*
 * Tests how a building moves from locked to on offer, unlocked and replaced by its next stage.
 * Each test patches the price table and the saved records through the function given to EnterPark,
 * then reads statuses from the ConstructionManager and views from its ObjManager. Status and view
 * are checked side by side because they do not change together: an upgrade is unlocked in the
 * records before its animation swaps the views.
 */
#include "app/storage/Saved.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/assets/Assets.h"
#include "support/ParkTest.h"
#include "world/constructions/ConstructionItemPresenter.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundManager.h"

using namespace TWGame;

namespace {

constexpr char kShop[] = "Constructions_ice_cream_1";
// The next stage of kShop: once it is unlocked and its animation is over, kShop's view goes.
// kOtherShop belongs to another line, so it can stand as an independent building or as one that
// waits for the upgrade.
constexpr char kUpgrade[] = "Constructions_ice_cream_2";
constexpr char kOtherShop[] = "Constructions_burger_1";

class ConstructionsTest : public ParkTest {
protected:
    static ConstructionManager& Manager() { return *Park().constructionManager; }
    static ConstructionStatus Status(const char* id) { return Manager().GetSingleConstructionIDStatus(id); }
    // Null while the building has no view in the park, which the tests use to tell a building not
    // yet on offer from one whose board is merely hidden.
    static ConstructionItemPresenter* View(const char* id) {
        return Manager().ObjManager->ConstructionItemPresenterForConstructionID(id);
    }

    /// Gives the building a price of 100 and no prerequisites but those in `fields`.
    static void Offer(const char* id, std::string_view fields = "{}") {
        Json row =
            Json::parse(R"({"unlock_price": 100, "unlock_level": 1, "pre_ground_ids": [], "pre_building_ids": []})");
        // A merge patch overwrites the fields it names and leaves the rest of the row, so a test
        // spells out just what differs from the default offer.
        row.merge_patch(Json::parse(fields));
        PatchTable("Data/ConstructionMetaItems", Json{{id, row}}.dump());
    }
};

TEST_F(ConstructionsTest, ASavedRecordFollowsAChangedPriceAndUnknownIdsAreKept) {
    EnterPark([] {
        Saved::SetText(ConstructionManager::Keys::PLAYER_PREFS_KEY, R"({
            "Constructions_gone": {"is_unlocked": true, "unlock_type": 0, "unlock_price": 9, "consumed_coin": 9},
            "Constructions_ice_cream_1": {"unlock_price": 800, "consumed_coin": 500},
            "Constructions_burger_1": {"unlock_price": 800, "consumed_coin": 500}})");
        // Both records hold 500 coins paid against an old price of 800. At 400 the shop is more
        // than paid off and opens on loading; at 600 the other one still lacks 100 and stays on
        // offer.
        Offer(kShop, R"({"unlock_price": 400})");
        Offer(kOtherShop, R"({"unlock_price": 600})");
    });
    Manager().Save();

    EXPECT_EQ(Status(kShop), ConstructionStatus::UnlockedAndDisplaying);
    EXPECT_EQ(Status(kOtherShop), ConstructionStatus::TriggerEnabled);
    EXPECT_EQ(Building(kOtherShop).RemainingPrice(), 100);
    EXPECT_EQ(Status("Constructions_gone"), ConstructionStatus::None);
    EXPECT_EQ(Manager().UnlockedConstructionsCount(), 2);
    // The record without a table row survives the save, in front as it was in the saved text, and
    // its coins are written under both consumed_coin and ConsumedCoin. The comparison is on raw
    // text, so a change in field names or their order fails here.
    EXPECT_TRUE(Saved::Text(ConstructionManager::Keys::PLAYER_PREFS_KEY)
                    .starts_with(R"({"Constructions_gone":{"is_unlocked":true,"unlock_type":0,"unlock_price":9,)"
                                 R"("consumed_coin":9,"ConsumedCoin":9},)"));
}

TEST_F(ConstructionsTest, TheKindOfPriceDecidesTheFirstStatus) {
    EnterPark([] {
        // A price of 0 opens the building at once, even though level 99 is far beyond a new game.
        Offer(kShop, R"({"unlock_price": 0, "unlock_level": 99})");
        Offer(kUpgrade, R"({"unlock_type": 1})");
        Offer(kOtherShop, R"({"unlock_type": 2})");
    });

    EXPECT_EQ(Status(kShop), ConstructionStatus::UnlockedAndDisplaying);
    EXPECT_EQ(Status(kUpgrade), ConstructionStatus::TriggerEnabled);
    // The trigger is enabled and the view exists, but its price board stays hidden; with
    // unlock_type 2, below, there is no view at all.
    EXPECT_FALSE(View(kUpgrade)->PriceBoardGameObject().IsActive());
    EXPECT_EQ(Status(kOtherShop), ConstructionStatus::None);
    EXPECT_EQ(View(kOtherShop), nullptr);
}

TEST_F(ConstructionsTest, ABuildingAppearsWithTheLastOfItsPrerequisites) {
    EnterPark([] {
        Offer(kShop, R"({"pre_ground_ids": ["Ground_0_0", "Ground_1_0"]})");
        // Needs level 2 besides the ground, so it must stay away when the shop appears. At 99
        // against the shop's 100, it becomes the cheapest as soon as it is on offer.
        Offer(kOtherShop, R"({"pre_ground_ids": ["Ground_1_0"], "unlock_level": 2, "unlock_price": 99})");
        // Opening a ground brings experience too. With 1000 needed, that alone does not reach
        // level 2 before the test raises it.
        PatchTable("Data/Level", R"({"1": {"exp": 1000}})");
    });
    EXPECT_EQ(Manager().LeastCostLockingConstructionItemModel(), nullptr);

    StandAt(ViewPart("Ground_0_0", "PriceBoards/Up").Position());
    ASSERT_TRUE(RunUntil([] { return View(kShop); }));
    EXPECT_EQ(View(kOtherShop), nullptr);
    Park().levelManager->IncreaseExp(1000);
    Step(2);

    EXPECT_TRUE(View(kOtherShop)->PriceBoardGameObject().IsActive());
    EXPECT_EQ(Manager().LeastCostLockingConstructionItemModel(), &Building(kOtherShop));
}

TEST_F(ConstructionsTest, AnUpgradeTakesItsPredecessorsPlaceWhenItsAnimationEnds) {
    // Kept as a function because the relaunch needs the same patches as the first entry.
    const auto offerBoth = [] {
        Offer(kUpgrade);
        Offer(kOtherShop, R"({"pre_building_ids": ["Constructions_ice_cream_2"]})");
    };
    EnterPark([&] {
        SaveBuildings({kShop});
        offerBoth();
    });
    // Run twice, after the animation and after a relaunch, so the live swap and the state rebuilt
    // from the save must agree.
    const auto expectReplaced = [] {
        EXPECT_EQ(Status(kShop), ConstructionStatus::UnlockedAndReplaced);
        EXPECT_EQ(View(kShop), nullptr);
        EXPECT_FALSE(Manager().DisplayedConstructionDict.contains(kShop));
        EXPECT_TRUE(Manager().DisplayedConstructionDict.contains(kUpgrade));
        EXPECT_EQ(Manager().IsEnableForNpcToVisitCons(), std::vector{&Building(kUpgrade)});
        // Asked with the id of stage 3, which is not owned, it answers with the highest stage on
        // display, here stage 2.
        EXPECT_EQ(Manager().DisplayingHighestConstructionItemModel("Constructions_ice_cream_3"), &Building(kUpgrade));
        EXPECT_NE(View(kOtherShop), nullptr);
    };

    // Paying, unlocking and animating are separate calls, made here in that order; the last one
    // ends with the swap of views.
    Park().coinManage->ConsumeCoinForUnlockConstruction(100, Building(kUpgrade));
    Manager().UnlockedConstruction(Building(kUpgrade));
    View(kUpgrade)->DealUnlockedConsAnimation();
    // Partway through the animation the old shop still stands, and the building that requires the
    // upgrade has not come out, although the upgrade is already unlocked.
    Run(0.3);
    EXPECT_NE(View(kShop), nullptr);
    EXPECT_EQ(View(kOtherShop), nullptr);
    Run(2);

    expectReplaced();
    Relaunch(0, offerBoth);
    expectReplaced();
}

TEST_F(ConstructionsTest, EveryGroundAndBuildingHasAViewWithABoardForWhatItSells) {
    EnterPark();
    // Goes through the models, not a fixed list, so a new ground or building without a matching
    // prefab or trigger fails here. EXPECT lets the loop go on and name each id that fails.
    for (auto& [id, ground] : Park().groundManager->GroundItemModels()) {
        const Object& view = Instantiate("Prefabs/Grounds/" + id);
        for (const Side side : kSides)
            EXPECT_EQ(view.Child("PriceBoards").Child(SideName(side)).Find("Trigger") != nullptr,
                      ground.TriggerDirection[side])
                << id;
        EXPECT_EQ(view.Find("Surface/Level1/UnlockToLv2/Trigger") != nullptr, ground.MaxLevel == GroundLevel::Level2)
            << id;
    }
    for (const auto& [id, building] : Manager().ConstructionItemModels())
        EXPECT_NE(Instantiate("Prefabs/ConstructionsNew/" + id).Find("ConstructionTriggerContainer/Trigger"), nullptr)
            << id;
}

} // namespace
