/*
 * Checks the sale of ability levels for diamonds, both through the dialog's rows and through the
 * manager behind them. The tests replace parts of the ability table so that prices and level
 * counts are small and known, then compare the texts, the diamond balance and the posted
 * notifications. The remaining cases cover a saved level read against a changed table, the rows
 * shown in the last cell, the shipped icons and texts, and how the dialog closes and hands touch
 * back to the park.
 */
#include "economy/management/ManagementCenterManager.h"

#include "app/ui/DialogManager.h"
#include "app/ui/WeakTipDialog.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/management/AbilityRowCellView.h"
#include "economy/management/ManagementCenterDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/ParkTest.h"
#include "support/UiChecks.h"
#include "visitors/avatar/CharacterManager.h"

#include <algorithm>

namespace TWGame {
namespace {

constexpr char kTable[] = "Data/ManagementCenterMetaModelItems";

class ManagementCenterTest : public ParkTest {
protected:
    /// Seven abilities are left, of which the first is brisk visitors.
    static void PatchAbilities() {
        PatchTable(kTable, R"({"0": null, "1": null, "3": null, "7": null, "8": null,
                               "2": {"unit_bonus": 5, "unlock_prices": [10, 20]}})");
    }
    static ManagementCenterManager& Abilities() { return *Park().managementCenterManager; }
    // The model is fetched anew for each purchase, so repeated calls climb from the level just
    // reached instead of buying the same one again.
    static bool Buy(AbilityType ability) { return Abilities().UpgradeForNextLevel(Abilities().CurrentBonus(ability)); }

    ManagementCenterDialog& OpenDialog() {
        ManagementCenterDialog& dialog = Dialogs().GetManagementCenterDialog();
        dialog.Show();
        Run(0.3);
        return dialog;
    }
};

TEST_F(ManagementCenterTest, ARowSellsLevelsUntilTheDiamondsOrTheLevelsRunOut) {
    EnterPark(PatchAbilities);
    // This is a reference to a running count, so the check at the end of the test sees posts made
    // in between.
    const int& speedChanges = CountPosts(Notification::NPCVisitSpeedChanged);
    const AbilityRowCellView& row = *OpenDialog().GetObject().GetInChildren<AbilityRowCellView>();
    // One short of the first price of 10, so the tap must bring up the tip instead of a sale.
    Park().diamondManager->IncreaseDiamond(9);
    EXPECT_FALSE(Abilities().HasUpdateEnableItem());
    Tap(*row.buyButton);
    EXPECT_TRUE(Dialogs().GetWeakTipDialog().IsShowing());

    // 9 + 21 makes 30, exactly the two prices 10 + 20, so both levels can be bought and nothing is
    // left.
    Park().diamondManager->IncreaseDiamond(21);
    EXPECT_TRUE(Abilities().HasUpdateEnableItem());
    Tap(*row.buyButton);
    // The brackets hold what the next level would give; at the top level they disappear together
    // with the button.
    EXPECT_EQ(row.sliderText->GetText(), "<color=#8B3D2A>+5%</color><color=#15B60A>(10%)</color>");
    Tap(*row.buyButton);
    EXPECT_EQ(row.sliderText->GetText(), "<color=#8B3D2A>+10%</color>");
    EXPECT_FALSE(row.buyButton->GetObject().IsActive());
    EXPECT_EQ(Park().diamondManager->Diamond(), 0);

    // With plenty of diamonds, a refusal has another cause: the first ability has sold both its
    // levels, and the second has no row in the patched table. The third purchase succeeds but
    // posts no speed change, so the count stays at 2.
    Park().diamondManager->IncreaseDiamond(1000);
    EXPECT_FALSE(Buy(AbilityType::NPCVisitSpeedRate));
    EXPECT_FALSE(Buy(AbilityType::OfflineEarnings));
    EXPECT_TRUE(Buy(AbilityType::DinoVisit));
    EXPECT_EQ(speedChanges, 2);
}

TEST_F(ManagementCenterTest, ASavedLevelIsWorthWhatTheTableSaysNow) {
    EnterPark();
    Park().diamondManager->IncreaseDiamond(1000);
    for (int level = 0; level < 3; ++level)
        ASSERT_TRUE(Buy(AbilityType::OfflineEarnings));
    // Three levels were bought, but the new table has two prices, so the level falls back to 2 and
    // the price shown is the last one, 7. Two levels of 50% double the base rate of a tenth to
    // 0.2.
    Relaunch(0, [] { PatchTable(kTable, R"({"3": {"unit_bonus": 50, "unlock_prices": [1, 7]}})"); });
    const ManagementCenterModel ability = Abilities().CurrentBonus(AbilityType::OfflineEarnings);
    EXPECT_EQ(ability.Level, 2);
    EXPECT_EQ(ability.UnlockPrice, 7);
    EXPECT_EQ(Abilities().OfflineGainRate(), 0.2f);
}

TEST_F(ManagementCenterTest, TheLastCellHidesItsSpareRows) {
    EnterPark(PatchAbilities);
    ManagementCenterDialog& dialog = OpenDialog();
    // Seven abilities at three rows to a cell fill two cells and leave one row in use in the
    // third.
    ASSERT_EQ(dialog.GetNumberOfCells(*dialog.scroller), 3);
    const auto rows = dialog.GetCellView(*dialog.scroller, 2).GetAllInChildren<AbilityRowCellView>();
    EXPECT_EQ(std::ranges::count_if(rows, [](const auto* row) { return row->GetObject().IsActiveSelf(); }), 1);
}

TEST_F(ManagementCenterTest, EveryShippedAbilityHasAnIconAndAReadableText) {
    EnterPark();
    AbilityRowCellView& row = *OpenDialog().GetObject().GetInChildren<AbilityRowCellView>();
    ASSERT_EQ(Abilities().GetCurrentManagementModels().size(), kAbilityNames.size());
    for (const ManagementCenterModel& ability : Abilities().GetCurrentManagementModels()) {
        // The row is reused for each ability, so without clearing the sprite a missing icon would
        // pass on the picture left by the one before.
        row.icon->SetSprite(nullptr);
        row.SetData(ability);
        EXPECT_TRUE(row.icon->GetSprite()) << ability.DescriptionKey;
        EXPECT_NE(row.description->GetText(), ability.DescriptionKey);
        EXPECT_EQ(UnreadableTexts(row.GetObject()), std::vector<std::string>());
    }
}

TEST_F(ManagementCenterTest, ItLingersStaysIfTheAvatarReturnsAndGivesBackTouchWhenClosedInADrag) {
    EnterPark();
    ManagementCenterDialog& dialog = OpenDialog();
    dialog.Dismiss();
    Run(0.4);
    // Showing the dialog again must call off the pending close. The second that follows is as long
    // as the wait that takes the canvas down at the end of this test, so a close still pending
    // would be noticed.
    dialog.Show();
    Run(1);
    ASSERT_TRUE(dialog.IsShowing());

    dialog.scroller->Hold();
    dialog.scroller->Drag(50);
    EXPECT_FALSE(Park().characterManager->IsTouchActive());
    // The drag is never released, so closing the dialog has to give touch back itself, or the
    // avatar would stay unable to move.
    dialog.Dismiss();
    Run(1);
    EXPECT_FALSE(dialog.canvas->IsActive());
    EXPECT_TRUE(Park().characterManager->IsTouchActive());
}

} // namespace
} // namespace TWGame
