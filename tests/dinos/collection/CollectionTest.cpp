/*
 * Drives the collection dialog and the popup behind its tiles in a running park: what the rows
 * hold, which button a popup offers, and which toast and arrow follow its press. Each test sets up
 * animals or fossils, shows the collection, then taps tiles by name. Row numbers depend on which
 * sections hold anything, so one name can mean a fossil in one test and a settled dinosaur in
 * another.
 */
#include "app/i18n/I18N.h"
#include "app/storage/StaticTable.h"
#include "app/ui/DialogManager.h"
#include "app/ui/WeakTipDialog.h"
#include "dinos/collection/DinoInfoDialog.h"
#include "dinos/collection/DinoMapDialog.h"
#include "dinos/nests/NestManager.h"
#include "dinos/nests/dialog/DinoNestedDialog.h"
#include "dinos/research/BackpackManager.h"
#include "dinos/research/FossilMetaModel.h"
#include "dinos/research/ResearchCenterDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "playtest/career/Outings.h"
#include "support/NestTest.h"
#include "support/UiChecks.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "visitors/guide/ArrowGuiderPresenter.h"
#include "world/constructions/ConstructionManager.h"

using namespace TWGame;

namespace {

class CollectionTest : public NestTest {
protected:
    static DinoMapDialog& Collection() { return Dialogs().GetDinoMapDialog(); }
    static DinoInfoDialog& Popup() { return Dialogs().GetDinoInfoDialog(); }

    // Flattens a row into a string, each tile as its count, its species if it has one, and a
    // space: two pieces of one fossil beside two empty tiles give "2 0 0 ". The index counts
    // headings too, and asking for one throws.
    static std::string RowText(std::size_t index) {
        std::string text;
        for (const CollectionTile& tile : std::get<DinoMapCellModelWrapper>(Collection().Data().at(index)).tiles)
            text += fmt::format("{}{} ", tile.count, tile.dino ? tile.dino->metaID : "");
        return text;
    }

    void TapTile(const char* row, const char* tile) {
        Run(0.3);
        Tap(Ref(Collection().GetObject().FindDescendant(row))->Child(tile).Require<Button>());
        Run(0.3);
    }
};

TEST_F(CollectionTest, GroupsEachSectionBySpeciesAndEachPopupOffersTheRightWay) {
    // This nest decides between the popups below: it can take a protoceratops but not a
    // stegosaurus.
    EnterNest({{"triceratops"}});
    for (const char* species : {"protoceratops", "protoceratops", "stegosaurus", "protoceratops", "pachycephalosaurus"})
        Own(species);
    const std::string kind = LoadTable<FossilMetaModel>(FossilMetaModel::kTablePath).begin()->first;
    Park().backpackManager->Append(kind);
    Park().backpackManager->Append(kind);

    Collection().Show();
    Step();
    // A heading precedes each of these rows, so they sit at odd indices: fossils, animals waiting,
    // animals settled, species not found yet. The three protoceratops share one tile, and 1 + 1 +
    // 3 gives the 5 in the second heading.
    EXPECT_EQ(RowText(1), "2 0 0 ");
    EXPECT_EQ(RowText(3), "1pachycephalosaurus 1stegosaurus 3protoceratops ");
    EXPECT_EQ(RowText(5), "1triceratops 0 0 ");
    EXPECT_EQ(RowText(7), "1styracosaurus 1kentrosaurus 1ankylosaurus ");
    EXPECT_EQ(Collection().GetObject().GetAllInChildren<DinoMapHeadCellView>().at(1)->title->GetText(),
              "Waiting for a nest: 5");
    EXPECT_EQ(UnreadableTexts(Collection().GetObject()), std::vector<std::string>{});

    TapTile("Row_3", "Tile2");
    EXPECT_TRUE(Popup().noSuitableNest->IsActive());
    Tap(*Popup().closeButton);
    TapTile("Row_3", "Tile3");
    EXPECT_TRUE(Popup().settleButton->GetObject().IsActive());
    EXPECT_FALSE(Popup().noSuitableNest->IsActive());
    Tap(*Popup().closeButton);
    // Closing the popup alone must not give the park its touches back, as the collection is still
    // open.
    EXPECT_FALSE(Park().characterManager->IsTouchActive());

    TapTile("Row_1", "Tile1");
    Tap(*Popup().goToCloneButton);
    EXPECT_FALSE(Popup().IsShowing() || Collection().IsShowing());
    EXPECT_TRUE(Park().characterManager->IsTouchActive());
}

TEST_F(CollectionTest, ASpeciesNotFoundYetOpensNothing) {
    EnterNest({{"triceratops"}});
    Collection().Show();
    // With no fossils and nobody waiting, those sections drop out: Row_1 is now the settled
    // triceratops and Row_3 the species not found, rows 5 and 7 in the test above.
    TapTile("Row_3", "Tile1");
    EXPECT_FALSE(Popup().IsShowing());
    TapTile("Row_1", "Tile1");
    EXPECT_TRUE(Popup().goHomeButton->GetObject().IsActive());
}

// The arrow that a way out of the popup sends may point as it did for the guide, to a place off the screen: a toast
// tells what it leads to now, but not while it still belongs to a step that leads elsewhere. Where she stands at the
// nest or the research centre already, the arrow has nowhere to lead her: she was told to follow it, and it pointed at
// the guide's goal.
TEST_F(CollectionTest, AWayOutOfThePopupSaysWhereTheArrowNowLeads) {
    using Steps = ArrowGuideManager;
    constexpr int kAllSteps = static_cast<int>(Steps::GUIDE_ORDER.size());
    constexpr int kResearchCentreLevel = 3; // its board shows from then on
    static constexpr char kResearchCentre[] = "Constructions_research_centre";
    enum class Stands { Anywhere, AtTheNest, AtTheCentre, AtTheCentresBoard };
    const struct {
        int stepsDone;
        bool isSettled;
        const char* row;     ///< the fossil's, or the dinosaur's
        const char* textKey; ///< empty: no toast
        Stands stands = Stands::Anywhere;
    } cases[] = {
        {kAllSteps, true, "Row_3", "collection_arrow_to_nest"},
        {kAllSteps, false, "Row_3", "collection_arrow_to_nest"},
        {kAllSteps, true, "Row_1", "collection_arrow_to_lab"},
        {5, false, "Row_3", "collection_arrow_to_nest"}, // the settling step's arrow leads to the nest as well
        {3, true, "Row_3", ""},
        {kAllSteps, true, "Row_3", "collection_at_its_nest", Stands::AtTheNest},
        {kAllSteps, false, "Row_3", "collection_at_its_nest", Stands::AtTheNest},
        {kAllSteps, true, "Row_1", "collection_at_the_lab", Stands::AtTheCentre},
        {kAllSteps, true, "Row_1", "collection_at_the_lab", Stands::AtTheCentresBoard},
    };
    for (const auto& [stepsDone, isSettled, row, textKey, stands] : cases) {
        // The saves are written in the callback, for the park to start from. The centre is saved
        // as built only where she stands at the centre itself; the case at its board needs it
        // unbuilt, with its price board still up.
        EnterPark([stepsDone, isSettled, isBuilt = stands == Stands::AtTheCentre] {
            SaveNest(isSettled ? std::vector<Resident>{{"triceratops"}} : std::vector<Resident>{});
            SaveGrounds({"Ground_1_0", "Ground_2_0", "Ground_2_1", "Ground_3_0"});
            SaveLedger(0, kResearchCentreLevel);
            if (isBuilt)
                SaveBuildings({kResearchCentre});
            // Marks the first stepsDone steps as finished; with kAllSteps none is left that could
            // claim the arrow.
            const auto first = Steps::GUIDE_ORDER.begin();
            Saved::Write(Steps::Keys::GUIDE_KEY, std::vector<std::string>(first, first + stepsDone));
        });
        if (!isSettled)
            Own("triceratops");
        ConstructionManager& buildings = *Park().constructionManager;
        switch (stands) {
        case Stands::Anywhere:
            break;
        case Stands::AtTheNest:
            StandAt(Playtest::NestDoorstep(NestManager::NEST_1_ID));
            // Standing at the doorstep can open the nest's own dialog; it goes, but she stays in
            // place.
            Dialogs().GetDinoNestedDialog().DismissImmediately();
            break;
        case Stands::AtTheCentre:
            StandAt(Playtest::BuildingDoorstep(kResearchCentre));
            Dialogs().GetResearchCenterDialog().DismissWithScale();
            Run(0.5);
            break;
        case Stands::AtTheCentresBoard:
            StandAt(Ref(buildings.PriceBoardObjectForItemModel(buildings.ItemModel(kResearchCentre)))->Position());
            break;
        }
        // A fossil in every case keeps the rows fixed: Row_1 the fossil, Row_3 the triceratops,
        // settled or waiting. Without it the triceratops would move up to Row_1.
        Park().backpackManager->Append(LoadTable<FossilMetaModel>(FossilMetaModel::kTablePath).begin()->first);
        Collection().Show();
        TapTile(row, "Tile1");
        // The case decides which way is active: home for a settled animal, settling for a waiting
        // one, cloning for a fossil.
        for (const Ref<Button>& way : {Popup().goHomeButton, Popup().settleButton, Popup().goToCloneButton}) {
            if (way->GetObject().IsActive())
                Tap(*way);
        }

        Run(0.7);
        const WeakTipDialog& toast = Dialogs().GetWeakTipDialog();
        const std::string what = fmt::format("{} steps, {}, standing {}", stepsDone, row, static_cast<int>(stands));
        // A hidden toast counts as empty text whatever its label still holds, which is what the
        // case with three steps done expects.
        EXPECT_EQ(toast.canvas->IsActive() ? toast.describeText->GetText() : "", *textKey ? I18N::Text(textKey) : "")
            << what;
        EXPECT_TRUE(ArrowGuiderPresenter::Find()->Target()) << what;
    }
}

} // namespace
