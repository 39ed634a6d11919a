#include "app/storage/StaticTable.h"
#include "app/ui/DialogManager.h"
#include "dinos/collection/DinoInfoDialog.h"
#include "dinos/collection/DinoMapDialog.h"
#include "dinos/research/BackpackManager.h"
#include "dinos/research/FossilMetaModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/NestTest.h"
#include "support/UiChecks.h"
#include "visitors/avatar/CharacterManager.h"

using namespace TWGame;

namespace {

class CollectionTest : public NestTest {
protected:
    static DinoMapDialog& Collection() { return Dialogs().GetDinoMapDialog(); }
    static DinoInfoDialog& Popup() { return Dialogs().GetDinoInfoDialog(); }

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
    EnterNest({{"triceratops"}});
    for (const char* species : {"protoceratops", "protoceratops", "stegosaurus", "protoceratops", "pachycephalosaurus"})
        Own(species);
    const std::string kind = LoadTable<FossilMetaModel>(FossilMetaModel::kTablePath).begin()->first;
    Park().backpackManager->Append(kind);
    Park().backpackManager->Append(kind);

    Collection().Show();
    Step();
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
    EXPECT_FALSE(Park().characterManager->IsTouchActive());

    TapTile("Row_1", "Tile1");
    Tap(*Popup().goToCloneButton);
    EXPECT_FALSE(Popup().IsShowing() || Collection().IsShowing());
    EXPECT_TRUE(Park().characterManager->IsTouchActive());
}

TEST_F(CollectionTest, ASpeciesNotFoundYetOpensNothing) {
    EnterNest({{"triceratops"}});
    Collection().Show();
    TapTile("Row_3", "Tile1");
    EXPECT_FALSE(Popup().IsShowing());
    TapTile("Row_1", "Tile1");
    EXPECT_TRUE(Popup().goHomeButton->GetObject().IsActive());
}

} // namespace
