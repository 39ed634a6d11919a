/*
 * Plays the landing field in a whole park: the countdown to the next guest, the landing, the daily
 * limit, saving and the choice of kind. Saved data and table patches go in through EnterPark's
 * function; after that the tests move the shared clock with Jump and let the game play with Run.
 * Results are read back from the live manager, the billboard's text and the saved tables, so a
 * test can compare what is shown with what is stored.
 */
#include "app/storage/Saved.h"
#include "app/ui/DialogManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/management/ManagementCenterManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/ParkTest.h"
#include "visitors/landing/ApronBillboardPresenter.h"
#include "visitors/landing/ApronDialog.h"
#include "visitors/landing/LandingFieldManager.h"
#include "visitors/npc/NPCManager.h"

#include <gmock/gmock.h>

namespace TWGame {
namespace {

using namespace std::chrono_literals;

constexpr const char* kField = LandingFieldManager::LANDING_OBJ_ID;
constexpr const char* kTable = "Data/LandingFieldNpcItems";

class LandingFieldTest : public ParkTest {
protected:
    /// Without a gate no other visitors come.
    static void SaveField() {
        SaveGrounds({"Ground_1_0", "Ground_1_1", "Ground_1_2", "Ground_2_2"});
        SaveBuildings({kField});
    }

    // Needs an expected guest, since it reads the current model. With 60 seconds to go and 4s
    // asked for, the clock jumps 56 seconds; a negative argument lands past the arrival instead.
    static void SkipToBeforeArrival(std::chrono::milliseconds left) {
        Clock().Jump(std::chrono::milliseconds(LandingField().CurrentNPCModel()->MillisecondsToArrival()) - left);
    }

    void StandAtTheField() { StandAt(ViewPart(kField, "ConsFuncTriggerContainer/Doorstep").Position()); }
    static std::string Countdown() {
        Object& billboard = ViewPart(kField, "ConsFuncTriggerContainer/ConsBillboard");
        return billboard.Require<ApronBillboardPresenter>().countDownText->GetText();
    }
    // Reads the first entry of the saved table by day, so at least one day must have been written
    // before this is called.
    static int GuestsToday() {
        return Saved::Read<Table<int>>(LandingFieldManager::Keys::STORAGE_LANDING_FIELD_FOR_CURRENT_DAY)
            .begin()
            ->second;
    }
};

TEST_F(LandingFieldTest, CountsDownLandsOneGuestAndExpectsTheNext) {
    EnterPark(SaveField);
    StandAtTheField();
    EXPECT_TRUE(Dialogs().GetApronDialog().IsShowing());
    // The colour tag is part of the text, so one prefix checks both the colour and that less than
    // an hour is left.
    EXPECT_THAT(Countdown(), testing::StartsWith("<color=#05BD04>00:"));
    SkipToBeforeArrival(4s);
    Run(2);
    EXPECT_THAT(Countdown(), testing::StartsWith("<color=#FB3C4C>00:00:0"));
    EXPECT_FALSE(LandingField().Save());

    Run(4);
    EXPECT_TRUE(LandingField().IsLanding);
    EXPECT_FALSE(Dialogs().GetApronDialog().IsShowing());
    // The guest must not be counted while the landing is still under way; the count turns 1 after
    // it has ended.
    EXPECT_EQ(GuestsToday(), 0);
    Run(16);
    EXPECT_FALSE(LandingField().IsLanding);
    EXPECT_EQ(NPCManager::Instance().TotalNPCCount(), 1);
    EXPECT_EQ(GuestsToday(), 1);
    EXPECT_TRUE(LandingField().Save());
}

TEST_F(LandingFieldTest, BringsNobodyAtTheDailyLimitUntilTheNextDay) {
    EnterPark([] {
        SaveField();
        // Jump takes a difference, so the present time is taken from the wanted midnight. The date
        // has to match the key saved below, which is written without leading zeros.
        Clock().Jump(std::chrono::sys_days(2030y / 3 / 7).time_since_epoch() -
                     std::chrono::milliseconds(Clock().NowMs()));
        Saved::SetText(LandingFieldManager::Keys::STORAGE_LANDING_FIELD_FOR_CURRENT_DAY, R"({"2030_3_7":100})");
    });
    StandAtTheField();
    EXPECT_FALSE(Dialogs().GetApronDialog().inviteButton->IsInteractable());
    // This goes nine seconds past the arrival. The landing is still played, but it must put no
    // visitor in the park.
    SkipToBeforeArrival(-9s);
    Run(4);
    EXPECT_TRUE(LandingField().IsLanding);
    EXPECT_EQ(NPCManager::Instance().TotalNPCCount(), 0);

    // The 100 guests stand under the day before, so they no longer count, and the overdue guest
    // gives way to one still to come.
    Clock().Jump(24h);
    EXPECT_FALSE(LandingField().IsTodayReachedLimited());
    Run(1);
    EXPECT_GT(LandingField().CurrentNPCModel()->MillisecondsToArrival(), 0);
}

TEST_F(LandingFieldTest, KeepsItsGuestOverARestartUnlessTheTimeHasPassed) {
    EnterPark(SaveField);
    const std::int64_t arrival = LandingField().CurrentNPCModel()->ExpectedArrivalTs;
    Relaunch(60);
    EXPECT_EQ(LandingField().CurrentNPCModel()->ExpectedArrivalTs, arrival);
    // An hour outlasts the wait, so a new guest is expected, and the one that was missed must not
    // count as a visit.
    Relaunch(3600);
    EXPECT_GT(LandingField().CurrentNPCModel()->MillisecondsToArrival(), 0);
    EXPECT_EQ(GuestsToday(), 0);
}

TEST_F(LandingFieldTest, AGuestThatCannotBeWrittenCostsOnlyItsOwnSave) {
    EnterPark(SaveField);
    ASSERT_TRUE(LandingField().Save());
    const LandingFieldManager::Guest guest = LandingField().CurrentNPCModel();
    // Copied by value, because the guest behind the pointer is spoilt next and the last checks
    // need its former values.
    const LandingFieldNPCModel before = *guest;
    // Not UTF-8, which no table or save can give: it stands for any record that cannot be written.
    std::const_pointer_cast<LandingFieldNPCModel>(guest)->MetaData.NPCID = "\xff";
    // With the revenue's text gone, finding it again after the save proves that the saving went on
    // past the field's failure.
    Saved::Remove(ConsFunctionManager::Keys::STORAGE_KEY);

    const Log::Capture errors(Log::Level::Error);
    Park().TrySave(true);
    EXPECT_EQ(errors.Count("Save LandingFieldManager Exception "), 1);
    EXPECT_FALSE(LandingField().Save());
    EXPECT_FALSE(Saved::Text(ConsFunctionManager::Keys::STORAGE_KEY).empty()) << "the revenue saves after the field";
    EXPECT_EQ(GuestsToday(), 0);

    Relaunch(60);
    EXPECT_EQ(LandingField().CurrentNPCModel()->ExpectedArrivalTs, before.ExpectedArrivalTs) << "the earlier is kept";
    EXPECT_EQ(LandingField().CurrentNPCModel()->MetaData.NPCID, before.MetaData.NPCID);
}

TEST_F(LandingFieldTest, TheManagementCentreShortensTheWait) {
    EnterPark([] { Saved::SetInt64(DiamondManager::Keys::DIAMOND_KEY, 1000); });
    ManagementCenterManager& centre = *Park().managementCenterManager;
    // Climbs until the bonus is at least 20. The assertion also ends the loop if an upgrade fails,
    // for then the bonus would never grow.
    while (centre.CurrentBonus(AbilityType::LandingCreate).Bonus < 20)
        ASSERT_TRUE(centre.UpgradeForNextLevel(centre.CurrentBonus(AbilityType::LandingCreate)));
    LandingFieldNPCMetaData row;
    FromJson(Json{{"create_duration", 600'000}}, row);
    // A bonus of 20 takes a fifth off: 600,000 less 120,000 leaves 480,000.
    EXPECT_EQ(row.CreateDuration(), 480'000);
}

TEST_F(LandingFieldTest, PicksKnownKindsByWeight) {
    EnterPark([] {
        PatchTable(kTable, R"({"Owl_Professor": {"create_probability": 3}, "Deer_Duchess": {"create_probability": 0},
            "Tiger_Tycoon": {"create_probability": 7}, "Lion_King": null,
            "Nobody": {"npc_id": "Nobody", "create_probability": 50}})");
    });
    std::map<std::string, int> picks;
    for (int pick = 0; pick < 1000; ++pick)
        ++picks[LandingField().CreateNewSeniorTourist()->MetaData.NPCID];
    // Nobody has the greatest weight but is no known kind, the Duchess weighs 0 and the King's row
    // is taken out. That leaves weights 3 and 7, so the Owl should come in about 300 of 1000
    // picks.
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_NEAR(picks["Owl_Professor"], 300, 50);
}

TEST_F(LandingFieldTest, OpensNoDialogWhenNobodyIsExpected) {
    EnterPark([] {
        SaveField();
        // Null takes out these four rows, which leaves no kind to draw and no guest to wait for.
        PatchTable(kTable, R"({"Owl_Professor": null, "Deer_Duchess": null, "Tiger_Tycoon": null, "Lion_King": null})");
    });
    StandAtTheField();
    Run(3);
    EXPECT_EQ(Dialogs().Loaded<ApronDialog>(), nullptr);
}

} // namespace
} // namespace TWGame
