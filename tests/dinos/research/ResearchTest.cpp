/*
 * Follows fossils from the backpack through the warehouse and a workbench to the dinosaur that
 * comes out, partly by calls to the managers and partly by clicks in the research dialog. Diamonds
 * open benches and cut the cloning short, and the tests move the clock instead of waiting. The
 * fixture's helpers ask the park anew on each call, so they still hold after a relaunch, while a
 * reference kept from before it should not be used.
 */
#include "app/GameCenter.h"
#include "app/i18n/I18N.h"
#include "app/storage/Saved.h"
#include "app/ui/DialogManager.h"
#include "dinos/registry/DinoManager.h"
#include "dinos/research/BackpackManager.h"
#include "dinos/research/FossilCellView.h"
#include "dinos/research/FossilDisplay.h"
#include "dinos/research/ResearchCenterDialog.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "dinos/research/WorkBenchPresenter.h"
#include "dinos/reveal/NewDinoDialog.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "support/ParkTest.h"
#include "support/UiChecks.h"
#include "visitors/avatar/CharacterManager.h"

#include <gtest/gtest.h>

#include <set>

using namespace TWGame;
using namespace std::chrono_literals;

namespace {

class ResearchTest : public ParkTest {
protected:
    /// The last of the kinds ends up first in the warehouse.
    static void Stock(std::initializer_list<const char*> kinds) {
        BackpackManager& backpack = *Park().backpackManager;
        for (const char* kind : kinds)
            backpack.Append(kind);
        // The backpack's whole content is handed over, so without the clearing below a second call
        // would stock the first call's fossils again.
        Research().PutFossilInWareHouse(backpack.CurrentFossilModels());
        backpack.ClearFossils();
    }

    static const std::vector<FossilModel>& Warehouse() { return Research().CurrentNotClonedFossilModels(); }
    // Needs a fossil in the warehouse, since it takes the front one unchecked; false means that no
    // bench took it.
    static bool CloneNext() { return Research().PutFossilIntoWorkbench(Warehouse().front()); }
    static ResearchModel::WorkbenchModel& Bench(std::size_t index) {
        return Research().CurrentWorkbenchModels()[index];
    }
    static DiamondManager& Diamonds() { return *Park().diamondManager; }
};

TEST_F(ResearchTest, BenchesFillInOrderAndEverythingSurvivesARelaunch) {
    EnterPark();
    Stock({"amber", "claw"});
    // The warehouse now reads ammonite, bone, claw, amber, so bench 0 gets the ammonite and bench
    // 1, once opened, the bone.
    Stock({"bone", "ammonite"});
    EXPECT_TRUE(CloneNext());
    EXPECT_FALSE(CloneNext()) << "the other benches are locked";

    Diamonds().IncreaseDiamond(799);
    // Neither refusal may cost anything: only the opening of bench 1 is paid for, with 200, which
    // leaves the 599 checked after the relaunch.
    EXPECT_FALSE(Research().TryUnlockNewWorkbench(Bench(2)));
    EXPECT_TRUE(Research().TryUnlockNewWorkbench(Bench(1)));
    EXPECT_FALSE(Research().TryUnlockNewWorkbench(Bench(1)));
    EXPECT_TRUE(CloneNext());
    // The kind "lost" is not in the table and has to drop out of the grouped list, while the two
    // skulls share one entry.
    for (const char* kind : {"skull", "bone", "lost", "skull"})
        Park().backpackManager->Append(kind);

    Park().TrySave(true);
    Relaunch(100);
    EXPECT_EQ(Diamonds().Diamond(), 599);
    EXPECT_TRUE(Bench(0).IsFinished());
    EXPECT_FALSE(Bench(1).IsFinished());
    EXPECT_EQ(Bench(1).CloningFossilModel->MetaID, "bone");
    ASSERT_EQ(Warehouse().size(), 2U);
    EXPECT_EQ(Warehouse().front().MetaID, "claw");
    const Table<FossilMetaModel>& kinds = Research().FossilsMetaDataDict;
    // The pairs compare by address, so the backpack has to point at the entries of the research
    // table itself, not at copies.
    const std::vector<std::pair<const FossilMetaModel*, int>> carried{{&kinds.at("skull"), 2}, {&kinds.at("bone"), 1}};
    EXPECT_EQ(Park().backpackManager->StorageFossilMetaModelTuple(), carried);
}

TEST_F(ResearchTest, SpeedingUpCostsByTheTimeLeft) {
    EnterPark();
    // Under half a minute is free; from there the price is 10, and 10 more for each full ten
    // minutes: 3'600'000 ms holds six, which makes 70. With no time left the answer is -1, and
    // speeding up is refused as it is for a price that cannot be paid.
    const std::pair<std::int64_t, int> prices[] = {{0, -1},       {29'999, 0},   {30'000, 10},
                                                   {599'999, 10}, {600'000, 20}, {3'600'000, 70}};
    for (const auto& [left, price] : prices) {
        FossilModel fossil{.ID = "a", .MetaID = "bone", .EndCloningTSUseMS = Clock().NowMs() + left};
        EXPECT_EQ(ResearchCreatureManager::SpeedUpCost(fossil), price) << left;
        EXPECT_EQ(ResearchCreatureManager::TrySpeedUpFossil(fossil), price == 0) << "with no diamonds, at " << left;
    }
    // Hours wrap at a day, so 25 show as 01, and 61'999 ms give a minute and one second with the
    // rest cut off.
    EXPECT_EQ(CloningTimeText(25 * 3'600'000 + 61'999), "01:01:01");
}

// The collection lists each kind under its own name, so that five tiles do not all read "Fossil".
TEST_F(ResearchTest, EveryKindOfFossilHasANameOfItsOwn) {
    EnterPark();
    std::set<std::string> names;
    for (const auto& [id, kind] : Research().FossilsMetaDataDict) {
        const std::string name = FossilName(kind);
        // This is the text that an unknown kind falls back to, so a kind that shows it lacks a
        // name of its own.
        EXPECT_NE(name, I18N::Text("fossil")) << id;
        EXPECT_TRUE(names.insert(name).second) << id << " is named as another kind is: " << name;
    }
    EXPECT_EQ(FossilName(FossilMetaModel{.ID = "unheard_of"}), I18N::Text("fossil"));
}

TEST_F(ResearchTest, ADrawSkipsMissingSpeciesAndAFossilThatYieldsNothingStays) {
    // The tables are patched before the park is up. The dragon is no known species, so the
    // ammonite has to yield the iguanodon in spite of its 0.01, and the bone has nothing to yield.
    EnterPark([] {
        PatchTable("Data/FossilItems", R"({
            "ammonite": {"opts": [{"dino_id": "dragon", "prob": 0.99}, {"dino_id": "iguanodon", "prob": 0.01}]},
            "bone": {"opts": [{"dino_id": "dragon", "prob": 1}]}})");
    });
    Stock({"bone", "ammonite"});
    CloneNext();
    // At exactly 60 seconds the fossil still counts as cloning; one millisecond more opens it.
    Clock().Jump(60s);
    EXPECT_FALSE(Research().OpenFossilFromWorkbench(Bench(0)));
    Clock().Jump(1ms);
    const DinoModelPtr dinosaur = Research().OpenFossilFromWorkbench(Bench(0));
    ASSERT_TRUE(dinosaur);
    EXPECT_EQ(dinosaur->metadata.metaID, "iguanodon");

    // The opened ammonite has left bench 0, so the bone can follow it there.
    CloneNext();
    Clock().Jump(1h);
    EXPECT_FALSE(Research().OpenFossilFromWorkbench(Bench(0)));
    EXPECT_TRUE(Bench(0).IsFinished());
}

TEST_F(ResearchTest, ASpedUpBenchIsEmptyAfterItsRevealAndAnAdTriplesTheReward) {
    EnterPark();
    Diamonds().IncreaseDiamond(10);
    Stock({"bone", "claw", "skull", "amber", "bone", "ammonite"});
    ResearchCenterDialog& centre = Dialogs().GetResearchCenterDialog();
    centre.Show();
    CloneNext();
    Run(0.5);
    const auto slots = centre.GetObject().GetAllInChildren<FossilRowCellView>();
    EXPECT_EQ(std::ranges::count_if(slots, &Component::IsRunning), 5);
    EXPECT_TRUE(UnreadableTexts(centre.GetObject()).empty());

    WorkBenchPresenter& bench = *centre.workBenches[0];
    // About 59 seconds are left, which costs 10, all the diamonds there are.
    Tap(*bench.button);
    Run(3);
    EXPECT_EQ(bench.CurrentState(), WorkBenchPresenter::State::Unlock);
    EXPECT_EQ(Diamonds().Diamond(), Park().dinoManager->UnlockedDinoModels.at(0)->metadata.RewardDiamond)
        << "the last ten are spent, and the reward is safe even before it is claimed";

    NewDinoDialog& reveal = Dialogs().GetNewDinoDialog();
    EXPECT_FALSE(reveal.closeButton->IsRunning()) << "the plain claim comes last";
    Tap(*reveal.dinoRewardButton);
    ASSERT_TRUE(RunUntil([&] { return centre.IsShowing(); }));
    // The reward was banked once at the reveal and the ad adds it twice more; this late click must
    // not pay again.
    reveal.closeButton->Click();
    EXPECT_EQ(Diamonds().Diamond(), 3 * Park().dinoManager->UnlockedDinoModels.at(0)->metadata.RewardDiamond);
    EXPECT_TRUE(Park().characterManager->IsTouchActive());
}

TEST_F(ResearchTest, ABenchThatRanOutBetweenTwoTicksIsCollectedForNothing) {
    EnterPark();
    Stock({"amber"});
    ResearchCenterDialog& centre = Dialogs().GetResearchCenterDialog();
    centre.Show();
    CloneNext();
    centre.workBenches[0]->button->Click();
    EXPECT_TRUE(Bench(0).IsBusy()) << "there are no diamonds to cut it short";

    // The clock jumps without a step of the game, so the click itself has to find that the time is
    // up.
    Clock().Jump(1h);
    centre.workBenches[0]->button->Click();
    EXPECT_EQ(Park().dinoManager->UnlockedDinoModels.size(), 1U);
}

TEST_F(ResearchTest, AFossilThatCannotBeWrittenCostsOnlyItsOwnSave) {
    EnterPark();
    const std::string unwritable = "\xff"; // not UTF-8
    Research().PutFossilInWareHouse(std::vector{FossilModel{.ID = "a", .MetaID = unwritable}});
    Park().backpackManager->Append(unwritable);
    // With the old text gone, whatever is found under this key afterwards was written by the save
    // below.
    Saved::Remove(ConsFunctionManager::Keys::STORAGE_KEY);

    const Log::Capture errors(Log::Level::Error);
    Park().TrySave(true);
    EXPECT_EQ(errors.Count("Save ResearchCreatureManager Exception "), 2);
    EXPECT_FALSE(Saved::Text(ConsFunctionManager::Keys::STORAGE_KEY).empty()) << "the revenue saves after the research";
    EXPECT_FALSE(Research().Save());
    EXPECT_FALSE(Park().backpackManager->Save());
}

} // namespace
