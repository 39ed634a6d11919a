/*
 * Checks how the wharves' levels decide which kinds of visitor come and at what rate, and how the
 * dialog shows it. Levels rise by diamonds or by watched ads through the wharf manager, which then
 * changes the flow and posts a notification. Saved levels and table patches are set in EnterPark's
 * function, so that they are there when the park loads.
 */
#include "app/i18n/I18N.h"
#include "app/storage/Saved.h"
#include "app/ui/DialogManager.h"
#include "economy/ledger/DiamondManager.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/ParkTest.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/wharves/WharfDialog.h"
#include "visitors/wharves/WharfManager.h"
#include "world/constructions/ConstructionManager.h"

#include <set>

namespace TWGame {
namespace {

using WharfTest = ParkTest;
using Keys = WharfManager::Keys;

constexpr const char* kMain = ConstructionManager::kFirstWharfID;
constexpr char kEast[] = "Constructions_wharf_2";

TEST_F(WharfTest, AnUpgradeCostsDiamondsChangesTheFlowAtOnceAndIsKept) {
    EnterPark();
    EXPECT_EQ(Wharves().ItemModel(kMain)->Level, 0);
    EXPECT_FLOAT_EQ(Wharves().NPCAvgRate, 1);
    EXPECT_EQ(Wharves().NPCTotalCountPerMin, 5);
    EXPECT_EQ(Wharves().ChooseRandomWharfTag(), WharfTag::Wharf1);

    // Copied before the upgrade, because afterwards the same question would be about the level
    // after it.
    const WharfMetaModel next = *Wharves().NextItemModelWithConsID(kMain);
    const int& announced = CountPosts(Notification::WharfUpgraded);
    // One diamond short must fail, and one more makes the exact price. The balance of 0 afterwards
    // shows that the failed try took nothing.
    Park().diamondManager->IncreaseDiamond(next.UnlockDiamondPrice - 1);
    EXPECT_FALSE(Wharves().TryUpgradeWharf(kMain));
    Park().diamondManager->IncreaseDiamond(1);
    EXPECT_TRUE(Wharves().TryUpgradeWharf(kMain));
    EXPECT_EQ(Park().diamondManager->Diamond(), 0);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Wharves().IsAbleToGenerateNPCStrs.front(), next.UnlockNPCID);
    const float rate = Wharves().NPCAvgRate;
    EXPECT_GT(rate, 1);

    // The gate is no wharf, so it gets no data: the answer is null and the failure is logged once.
    EXPECT_EQ(Wharves().TryCreateAndSaveWharfDataForConstructionID("Constructions_1_damen1"), nullptr);
    EXPECT_EQ(log.Count("WharfManager create failure"), 1);

    Park().TrySave(true);
    Relaunch();
    EXPECT_EQ(Wharves().ItemModel(kMain)->Level, 1);
    EXPECT_EQ(Wharves().NPCAvgRate, rate);
}

TEST_F(WharfTest, TheFiveBestKindsMakeTheFlowAndUnknownSavedLevelsAreDropped) {
    EnterPark([] {
        PatchTable("Data/NPCItems", R"({"Cat_B_Casual_C": {"rate": 0.3}, "Dog_A_Casual_B": {"rate": 0.1},
            "Chicken_Casual_A": {"rate": 0.2}, "Rabbit_Gardener": {"rate": 0.6}, "Pig_Chef": {"rate": 0.4},
            "Frog_Swimmer": {"rate": 0.5}})");
        // The first wharf is at its top level. The second has a level that does not exist and the
        // third ID names no wharf, so both entries must be dropped without harm to the first.
        Saved::SetText(Keys::SAVED_LEVEL_KEY, R"({"wharf_1": 5, "wharf_2": 99, "wharf_9": 1})");
    });
    // This is the mean of all six rates, 2.1 over 6, while the list below holds the best five,
    // highest first, and leaves out the kind at 0.1.
    EXPECT_FLOAT_EQ(Wharves().NPCAvgRate, 0.35f);
    EXPECT_EQ(Wharves().IsAbleToGenerateNPCStrs,
              (std::vector<std::string>{"Rabbit_Gardener", "Frog_Swimmer", "Pig_Chef", "Cat_B_Casual_C",
                                        "Chicken_Casual_A"}));
    EXPECT_FALSE(Wharves().IsWharfUpgradeEnable(kMain));

    // Its saved 99 was dropped, so the second wharf starts at level 1.
    EXPECT_EQ(Wharves().TryCreateAndSaveWharfDataForConstructionID(kEast)->Level, 1);
    EXPECT_EQ(Wharves().IsAbleToGenerateNPCStrs.front(), "Mouse_Scholar");
    std::set<WharfTag> used;
    // Forty draws are plenty to see both wharves, unless the choice is very uneven.
    for (int i = 0; i < 40; ++i)
        used.insert(Wharves().ChooseRandomWharfTag());
    EXPECT_EQ(used, (std::set{WharfTag::Wharf1, WharfTag::Wharf2}));
}

TEST_F(WharfTest, OneAdCanGrantSeveralLevels) {
    EnterPark([] {
        // The third ad meets the needs of levels 1 to 3, which are 3, 2 and 3. Level 4 asks for
        // none but cannot be had by ads, so the climb has to stop at 3.
        PatchTable("Data/WharfItems", R"({"wharf_1": {"1": {"ad_require_num": 3}, "2": {"ad_require_num": 2},
            "3": {"ad_require_num": 3}, "4": {"ad_require_num": 0, "ad_unlock_enable": false}}})");
        Saved::SetInt(Keys::UNLOCK_WHARF_WATCHED_AD_COUNT_KEY, 2);
    });
    Run(2);
    // Counting starts after the first two seconds, so nothing posted while the park starts up is
    // included.
    const int& announced = CountPosts(Notification::WharfUpgraded);
    Wharves().TryUpgradeWharfByWatchAD(kMain);
    // The ad does not finish within the call, so its count is awaited before the level is read.
    ASSERT_TRUE(RunUntil([] { return Wharves().WatchedADCount() == 3; }));
    EXPECT_EQ(Wharves().ItemModel(kMain)->Level, 3);
    EXPECT_EQ(announced, 2);
}

TEST_F(WharfTest, TheDialogFollowsTheAvatarAndLeafsThroughTheKinds) {
    EnterPark([] {
        PatchTable("Data/NPCItems", R"({"Pig_Chef": {"rate": 0.126}, "Frog_Swimmer": {"rate": 0.126}})");
        Saved::SetText(Keys::SAVED_LEVEL_KEY, R"({"wharf_1": 3})");
    });
    Run(0.5);
    StandAt({0, 3.6f, -14.5f});
    WharfDialog& dialog = Dialogs().GetWharfDialog();
    ASSERT_TRUE(dialog.IsShowing());
    EXPECT_EQ(dialog.levelLabel->GetText(), "lv.3");
    EXPECT_EQ(dialog.touristName->GetText(), "Arrives at lv.5");
    EXPECT_EQ(dialog.touristRarnings->GetText(), "13%");
    dialog.previousTouristButton->Click();
    EXPECT_EQ(dialog.touristRarnings->GetText(), "12%");

    // With no diamonds to pay, the click must change nothing.
    dialog.levelUpButton->Click();
    EXPECT_EQ(dialog.levelLabel->GetText(), "lv.3");
    Park().diamondManager->IncreaseDiamond(1000);
    dialog.levelUpButton->Click();
    // At level 4 the next kind shows its real picture but stays locked, for it arrives at level 5.
    EXPECT_NE(dialog.touristIcon->GetSprite(), dialog.unknownTouristIcon);
    EXPECT_TRUE(dialog.touristLock->IsActive());

    // Stepping out and straight back in must not leave it closing.
    StandAt({0, 3.1f, -4});
    StandAt({0, 3.6f, -14.5f});
    // Gives a closing begun by the step away the time to finish, if it was not called off.
    Run(1);
    EXPECT_TRUE(dialog.IsShowing());

    // The second paid click reaches level 5, the last, so the maximum takes the place of the
    // upgrade button and no further kind is left to leaf to.
    dialog.levelUpButton->Click();
    EXPECT_TRUE(dialog.maxLevelButtonGroup->IsActiveSelf());
    EXPECT_FALSE(dialog.levelUpButtonGroup->IsActiveSelf());
    EXPECT_FALSE(dialog.nextTouristButton->GetObject().IsActiveSelf());
    EXPECT_FALSE(dialog.touristLock->IsActiveSelf());
}

TEST_F(WharfTest, TheTablesNameOnlyKindsThatCanBeShown) {
    EnterPark();
    // A kind needs both a template to be built from and a text that describes it; a row that lacks
    // either is named here by its ID.
    for (const auto& [id, kind] : NPCManager::Instance().BaseNpcDataDict)
        EXPECT_TRUE(Service<Assets>().Has<Template>(kind.ID) && I18N::OptionalText(kind.DesciptionKey)) << id;
    for (const char* wharf : {kMain, kEast, "Constructions_wharf_3"}) {
        // Walks up from the wharf's present level until there is no next one; a null at the start
        // ends it at once. A level may bring no new kind, so an empty ID passes.
        for (const auto* level = Wharves().ItemModel(wharf); level; level = Wharves().NextItemModel(level))
            EXPECT_TRUE(level->UnlockNPCID.empty() || WharfManager::NPCMetaDataForID(level->UnlockNPCID));
    }
}

} // namespace
} // namespace TWGame
