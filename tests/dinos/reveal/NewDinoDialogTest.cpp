#include "dinos/reveal/NewDinoDialog.h"

#include "app/GameCenter.h"
#include "app/i18n/I18N.h"
#include "app/ui/DialogManager.h"
#include "app/ui/widgets/RewardPresenter.h"
#include "dinos/registry/DinoManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "support/ParkTest.h"

#include <gtest/gtest.h>

using namespace TWGame;

namespace {

using NewDinoDialogTest = ParkTest;

// The reveal is the same for every dinosaur, and so is its reward; only its words tell a first of a kind from one more.
TEST_F(NewDinoDialogTest, OnlyTheFirstOfASpeciesIsANewDinosaur) {
    EnterPark();
    NewDinoDialog& reveal = Dialogs().GetNewDinoDialog();
    const auto reveals = [&](std::string_view species) {
        DinoManager& dinos = *Park().dinoManager;
        const DinoModelPtr dinosaur = dinos.GenDinoModel(species);
        dinos.UnlockDino(dinosaur);
        reveal.SetInfo(dinosaur).Show();
        Run(4);
        std::string news = reveal.rewardPresenter->icon->GetObject().Require<Text>().GetText();
        reveal.closeButton->Click();
        Run(1);
        return news;
    };
    const std::string first = I18N::Text("new_dino_title");
    const std::string further = I18N::Text("new_dino_again_title");
    ASSERT_NE(first, further);
    EXPECT_EQ(reveals("triceratops"), first);
    EXPECT_EQ(reveals("triceratops"), further);
    EXPECT_EQ(reveals("stegosaurus"), first);
}

} // namespace
