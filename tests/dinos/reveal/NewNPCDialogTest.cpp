/*
 * Takes a wharf upgrade through to the dialog it brings up, and checks that closing the dialog
 * announces one visitor and gives the park back to the player.
 */
#include "dinos/reveal/NewNPCDialog.h"

#include "app/GameCenter.h"
#include "app/ui/DialogManager.h"
#include "engine/ui/Button.h"
#include "support/ParkTest.h"
#include "support/UiChecks.h"
#include "visitors/avatar/CharacterManager.h"

#include <gtest/gtest.h>

using namespace TWGame;

namespace {

using NewNPCDialogTest = ParkTest;

TEST_F(NewNPCDialogTest, WelcomingANewKindSendsExactlyOneVisitor) {
    EnterPark([] {
        SaveGrounds({"Ground_1_0"});
        SaveBuildings({"Constructions_1_damen1"});
    });
    Run(1);
    Bus().PostNotification(Notification::WharfUpgraded, "Rabbit_Gardener");
    Run(3);
    NewNPCDialog& dialog = Dialogs().GetNewNPCDialog();
    ASSERT_TRUE(dialog.IsShowing());
    EXPECT_TRUE(UnreadableTexts(dialog.GetObject()).empty());

    // Held by reference, so the value read after the clicks includes what they post; a copy would
    // stay as it was here.
    const int& arrivals = CountPosts(Notification::NewGenerateNPC);
    dialog.closeButton->Click();
    // A second click must not send another visitor.
    dialog.closeButton->Click();
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(Park().characterManager->IsTouchActive());
    EXPECT_TRUE(Dialogs().MainUI().IsActive());
}

} // namespace
