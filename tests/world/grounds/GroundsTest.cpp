/*
 * Tests when grounds open, what their boards say and which walls and fences stand between them.
 * The records and prices are set up before the park is entered; the tests then ask the
 * GroundManager for the state and look up parts of the views by path. Where a change is animated,
 * they look once during it and once after, since models and views do not switch at the same
 * moment. Ids read row first, then column: "Up" from Ground_0_0 is Ground_1_0, "Right" is
 * Ground_0_1.
 */
#include "app/storage/Saved.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/ui/Text.h"
#include "support/ParkTest.h"
#include "world/grounds/GroundManager.h"
#include "world/grounds/PriceBoardPresenter.h"
#include "world/scene/GroundObjManager.h"

using namespace TWGame;

namespace {

using Ids = std::vector<std::string>;

class GroundsTest : public ParkTest {
protected:
    static GroundManager& Grounds() { return *Park().groundManager; }

    /// Empty while the board and its volume are hidden.
    static std::string BoardText(const char* id, const std::string& side) {
        const auto& board = ViewPart(id, "PriceBoards/" + side + "/PriceBoard").Require<PriceBoardPresenter>();
        // The board and the volume that takes coins must show and hide together, so each reading
        // of a text checks that as well.
        EXPECT_EQ(board.GetObject().IsActive(), board.priceBoardTrigger->IsActive());
        return board.GetObject().IsActive() ? board.priceText->GetText() : "";
    }
};

TEST_F(GroundsTest, CatchesUpQuietlyWithLoweredPricesAndDropsUnknownIds) {
    EnterPark([] {
        Saved::SetText(GroundManager::Keys::RESTRICTION_MODELS_KEY, R"({
            "Ground_99_99": {"level": 1},
            "Ground_1_0": {"level": 0, "consumedUnlockLv1Coin": 40},
            "Ground_2_0": {"level": 1, "consumedUnlockLv2Coin": 90},
            "Ground_2_1": {"level": 0, "consumedUnlockLv1Coin": 5}})");
        // The prices are lowered to exactly what was paid: 40 of 40 opens Ground_1_0, and 90 of 90
        // lifts Ground_2_0 to its second level.
        PatchTable("Data/GroundItems",
                   R"({"Ground_1_0": {"unlock_price": 40}, "Ground_2_0": {"upgrade_l2_price": 90}})");
    });
    Grounds().Save();

    // The three grounds of row 0 are open without any record. The order counts too, and it is not
    // alphabetical.
    EXPECT_EQ(Grounds().UnlockedGroundIDs(),
              (Ids{"Ground_0_0", "Ground_0_1", "Ground_0_-1", "Ground_1_0", "Ground_2_0"}));
    EXPECT_EQ(Grounds().GroundLevelForGID("Ground_2_0"), GroundLevel::Level2);
    // Catching up on loading brings no experience, unlike a ground bought in play.
    EXPECT_EQ(Park().levelManager->Exp(), 0);
    const std::string saved = Saved::Text(GroundManager::Keys::RESTRICTION_MODELS_KEY);
    // A part payment stays as it was, and the count missing from its record is written out as 0.
    EXPECT_TRUE(saved.ends_with(R"("Ground_2_1":{"level":0,"consumedUnlockLv1Coin":5,"consumedUnlockLv2Coin":0}})"));
    // Unlike a building's record, that of an unknown ground is not carried into the next save.
    EXPECT_EQ(saved.find("Ground_99_99"), std::string::npos);
    EXPECT_FALSE(Grounds().IsGroundUnlocked("Ground_99_99"));
    EXPECT_THROW(Grounds().ItemModel("Ground_99_99"), std::out_of_range);
}

TEST_F(GroundsTest, TheCheapestGroundIsTheFirstOnATieAndCountsWhatWasPaid) {
    EnterPark([] {
        // 295 coins at level 2, which is 5 short of either ground at 300.
        SaveLedger(295, 2);
        SaveGrounds({"Ground_1_0"});
        PatchTable("Data/GroundItems", R"({
            "Ground_2_0": {"unlock_price": 300},
            "Ground_1_-1": {"unlock_price": 300, "unlock_ground_count": 4},
            "Ground_1_1": {"unlock_price": 10, "unlock_ground_count": 5}})");
    });

    // Four grounds are open, the three of row 0 and the saved one. That meets a count of 4 but not
    // of 5, so Ground_1_1 is left out though it costs just 10.
    EXPECT_EQ(Grounds().LockableGroundIDs(), (Ids{"Ground_2_0", "Ground_1_-1"}));
    EXPECT_EQ(Grounds().LeastCostLockingGroundItemModel(), &Ground("Ground_2_0"));
    EXPECT_EQ(Grounds().LeastCostCoinAvailableLockingGroundItemModel(), nullptr);
    // Records 5 coins on the ground without taking them from the ledger. The 295 still to pay then
    // equals the 295 held, and an exact match is enough.
    Grounds().ConsumeCoinToUnlockGroundLv1(Ground("Ground_1_-1"), 5);
    EXPECT_EQ(Grounds().LeastCostCoinAvailableLockingGroundItemModel(), &Ground("Ground_1_-1"));
}

TEST_F(GroundsTest, ABoardShowsTheLevelThenTheCountThenThePrice) {
    EnterPark([] {
        PatchTable("Data/GroundItems",
                   R"({"Ground_1_0": {"unlock_level": 3, "unlock_ground_count": 5, "unlock_price": 12345}})");
    });
    // Adds the whole experience of the current level, so each call raises the level by one.
    const auto levelUp = [] { Park().levelManager->IncreaseExp(Park().levelManager->CurrentLvMaxExp()); };

    // At level 1 the required level 3 is two away and the board is hidden; from level 2 on it
    // names the level.
    EXPECT_EQ(BoardText("Ground_0_0", "Up"), "");
    levelUp();
    EXPECT_EQ(BoardText("Ground_0_0", "Up"), "Lv3");
    levelUp();
    EXPECT_EQ(BoardText("Ground_0_0", "Up"), "3/5");
    // Three grounds are open, so a count of 3 is met and the price is next: 12345 is cut to 12.3K.
    // The model is changed directly, hence the refresh by hand before the board is read.
    Ground("Ground_1_0").UnlockGroundCount = 3;
    Park().groundObjManage->TryRefreshGround("Ground_0_0");
    EXPECT_EQ(BoardText("Ground_0_0", "Up"), "12.3K");
}

TEST_F(GroundsTest, WallsComeDownOnlyWhereTheAvatarCanWalkOn) {
    EnterPark([] { SaveGrounds({"Ground_4_-1", "Ground_5_-1", "Ground_8_0", "Ground_9_0"}); });
    // Base and collider are listed apart because they can differ: at the pier and the bridge the
    // wall's base stays while its collider is off, so the avatar can pass. The cliff is tried from
    // both sides, as Ground_8_0 and Ground_9_0 are both open and still closed to each other.
    const struct {
        const char* id;
        std::string side;
        bool base;
        bool collider;
    } cases[] = {
        {"Ground_0_0", "Right", false, false}, // a level neighbour
        {"Ground_0_0", "Up", true, true},      // a closed one
        {"Ground_0_0", "Down", true, false},   // the pier
        {"Ground_0_1", "Right", true, true},   // the sea
        {"Ground_4_-1", "Up", true, false},    // a bridge
        {"Ground_8_0", "Up", true, true},      // the plateau's cliff
        {"Ground_9_0", "Down", true, true},
    };
    for (const auto& [id, side, base, collider] : cases) {
        EXPECT_EQ(ViewPart(id, "Walls/" + side + "/Base").IsActive(), base) << id << side;
        EXPECT_EQ(ViewPart(id, "Walls/" + side + "/Collider").IsActive(), collider) << id << side;
    }
}

TEST_F(GroundsTest, AnUpgradeBringsOutTheBoardThatWaitedForItAndTakesDownTheFenceBetween) {
    EnterPark([] {
        SaveGrounds({"Ground_2_1"});
        PatchTable("Data/GroundItems", R"({
            "Ground_2_0": {"unlock_price": 0, "upgrade_l2_pre_id": ""},
            "Ground_4_-2": {"unlock_price": 0, "upgrade_l2_pre_id": "Ground_2_0"}})");
    });
    const Object& waitingBoard = ViewPart("Ground_4_-2", "Surface/Level1/UnlockToLv2");
    // Belongs to Ground_2_1 but faces its left neighbour, Ground_2_0, so the neighbour's upgrade
    // has to reach across to take it down.
    const Object& fence = ViewPart("Ground_2_1", "Surface/Level2/BarrierLeft");
    // Held by reference, so it shows the posts counted up to the moment it is read.
    const int& upgraded = CountPosts(Notification::GroundUpgraded);

    Park().coinManage->ConsumeCoinForUpgradeGroundToLv2(1000, Ground("Ground_2_0"));
    // The coins are paid but the upgrade is still under way: the old surface, the fence and the
    // hidden board have to stay until it ends, within the next half second.
    Run(0.3);
    EXPECT_TRUE(ViewPart("Ground_2_0", "Surface/Level1").IsActive());
    EXPECT_TRUE(fence.IsActive());
    EXPECT_FALSE(waitingBoard.IsActive());
    Run(0.5);

    EXPECT_EQ(upgraded, 1);
    EXPECT_FALSE(ViewPart("Ground_2_0", "Surface/Level1").IsActive());
    EXPECT_FALSE(fence.IsActive());
    EXPECT_TRUE(waitingBoard.IsActive());
}

} // namespace
