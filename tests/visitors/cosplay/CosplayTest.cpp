/*
 * Checks the dressing-up feature from three sides: what the audience pays, when a costume may be
 * worn again, and what the dialog shows when it may not. The fixture changes costume through the
 * character manager, as the return value of that call tells whether it was accepted. The park has
 * to be entered before those helpers are used. Long waits are clock jumps, and frames are run only
 * where something has to react to the new time.
 */
#include "app/helpers/GameHelper.h"
#include "app/ui/DialogManager.h"
#include "economy/ledger/DiamondManager.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/ParkTest.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/cosplay/CosplayDialog.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/npc/NPCPresenter.h"
#include "world/constructions/ConstructionManager.h"

namespace TWGame {
namespace {

using namespace std::chrono_literals;
using Status = CharacterManager::CharacterStatus;

class CosplayTest : public ParkTest {
protected:
    static CharacterManager& Characters() { return *Park().characterManager; }
    static bool Wear(bool senior) { return Characters().ChangeCharacterStatusTo(Status::Cosplay, senior); }
    static void TakeOff() { Characters().ChangeCharacterStatusTo(Status::Normal, false); }

    /// A visitor beside the avatar, on its way to the far side of the quay.
    static Ref<NPCPresenter> Place(const char* kind, NPCModel::Level level) {
        NPCManager& spawner = NPCManager::Instance();
        // Built as Important for the senior spawner, whatever level was asked for; the wanted
        // level is set on the presenter's model once it exists.
        NPCModel model(spawner.BaseNpcDataDict.at(kind), NPCModel::Level::Important);
        model.Append({.Purpose = NPCModel::Purpose::Leave, .Destination = {"Far", {0, 3.5f, -16}}});
        spawner.TryGenerateSeniorNPC(model, {0, 3, 4});
        const Ref<NPCPresenter> visitor = spawner.ActiveNPCPresenters.at(model.ID);
        visitor->NpcModel->level = level;
        return visitor;
    }
};

TEST(CosplayPaymentTest, GrowsWithTheParkTheCostumeAndTheBoost) {
    EXPECT_EQ(CosplayAudience::Payment(kNormalCostume, 40, 0.5f, 1), 24);
    // With the same park and rate the senior costume pays 60 / 24 = 2.5 times as much, and a boost
    // of 2 doubles that to 120.
    EXPECT_EQ(CosplayAudience::Payment(kSeniorCostume, 40, 0.5f, 1), 60);
    EXPECT_EQ(CosplayAudience::Payment(kSeniorCostume, 40, 0.5f, 2), 120);
}

TEST_F(CosplayTest, TheNormalCostumeRestsAndIsCountedUntilTwoAtNight) {
    EnterPark(); // at noon
    for (int worn = 0; worn < CosplayAllowance::MaxCosplayCount(); ++worn) {
        ASSERT_TRUE(Wear(false));
        Clock().Jump(20s);
        TakeOff();
        Clock().Jump(200s);
        // Exactly 200 s after taking it off is still too early; one millisecond more is enough.
        EXPECT_FALSE(Wear(false)) << "the rest runs from the end";
        Clock().Jump(1ms);
    }
    // Ten rounds of about 220 s bring noon to 12:36, and 13 hours more to 01:36.
    Relaunch(13 * 3600);
    EXPECT_FALSE(Wear(false)) << "half past one still belongs to yesterday";
    EXPECT_TRUE(Wear(true));
    TakeOff();
    Clock().Jump(30min);
    EXPECT_TRUE(Wear(false));
    EXPECT_EQ(Characters().cosplayAllowance.RecordedCosplayCount(), 1);
    // Ten before the relaunch, the senior one and the one after two; the recorded count began
    // again, the total did not.
    EXPECT_EQ(Characters().cosplayAllowance.TotalCosplayCount(), 12);
}

TEST_F(CosplayTest, TheDialogKeepsItsChoicesWhenTheCostumeIsRefused) {
    EnterPark();
    GameHelper::TodayNeedAddCountForKey(CosplayDialog::Keys::TODAY_COSPLAY_COUNT_KEY);
    Wear(false);
    TakeOff();
    Clock().Jump(1ms);
    CosplayDialog& dialog = Dialogs().GetCosplayDialog();
    dialog.Show();
    // 199.999 s are left, shown as whole seconds rounded down: 199 s.
    EXPECT_EQ(dialog.coolDownText->GetText(), "00:03:19");
    EXPECT_EQ(dialog.timeLimitText->GetText(), "1/10");

    // Leaves 0.499 s of the rest: the cooldown already reads 0, yet the costume is still refused.
    Clock().Jump(199500ms);
    ASSERT_EQ(Characters().cosplayAllowance.CosplayCoolDown(), 0);
    dialog.normalButton->Click();
    EXPECT_TRUE(dialog.bgImageRect->IsActive());
    EXPECT_FALSE(dialog.wornStrip->IsActive());

    Run(1);
    dialog.normalButton->Click();
    EXPECT_TRUE(dialog.wornStrip->IsActive());
}

TEST_F(CosplayTest, ACrowdPaysUpToTheCapAndASeniorGuestOnlyOnce) {
    EnterPark([] { SaveBuildings({"Constructions_ice_cream_1"}); });
    Run(1);
    ASSERT_TRUE(Wear(false));
    const Ref<NPCPresenter> guest = Place("Owl_Professor", NPCModel::Level::Important);
    std::vector<Ref<NPCPresenter>> crowd;
    // The crowd must outnumber maxPayers, or the cap is not what limits the sum below.
    while (crowd.size() < 25)
        crowd.push_back(Place("Cat_B_Casual_C", NPCModel::Level::normal));
    const std::int64_t each =
        CosplayAudience::Payment(kNormalCostume, Park().constructionManager->UnlockedConstructionsCount(),
                                 crowd[0]->NpcModel->MetaData->Rate, 1);
    const std::int64_t before = Coins();

    ASSERT_TRUE(RunUntil([&] { return Coins() > before; }));
    // The run stops as soon as coins rise, so this also requires the payers to pay together.
    EXPECT_EQ(Coins() - before, kNormalCostume.maxPayers * each);
    const std::int64_t diamonds = Park().diamondManager->Diamond();
    EXPECT_GE(diamonds, guest->NpcModel->MetaData->MinDiamond);
    Run(3.5);
    EXPECT_EQ(Park().diamondManager->Diamond(), diamonds);
    EXPECT_TRUE(crowd[0]->isInterrupted);

    // The jump alone runs no frames; the costume comes off in those that follow, which frees the
    // crowd.
    Clock().Jump(1min);
    ASSERT_TRUE(RunUntil([] { return Characters().CurrentCharacterStatus() == Status::Normal; }, 1.1));
    EXPECT_FALSE(crowd[0]->isInterrupted);
}

} // namespace
} // namespace TWGame
