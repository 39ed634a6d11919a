// The panels that a doorstep opens as she walks onto it stand over the park in play.
#include "app/ui/BaseDialog.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "support/ParkTest.h"

#include <string>
#include <vector>

using namespace TWGame;

namespace {

using DoorstepPanelsTest = ParkTest;

/// What of the dialog's panel keeps a finger from the park, besides its buttons and its lists.
std::vector<std::string> CatchesTouchesBesideItsControls(const Object& panel) {
    std::vector<std::string> catching;
    for (const Widget* widget : panel.GetAllInChildren<Widget>()) {
        const Object& part = widget->GetObject();
        if (widget->catchesTouches && !part.GetInParents<Engine::Button>() && !part.GetInParents<Engine::ScrollView>())
            catching.push_back(part.Name());
    }
    return catching;
}

// Standing on the main gate's doorstep to collect, a player had its panel come up under her, and her next drag, begun
// on it, did not walk her. Every doorstep's panel opens where she walks, as the nest's does, and lets her walk on.
TEST_F(DoorstepPanelsTest, NoPanelThatADoorstepOpensKeepsADragFromThePark) {
    EnterPark();
    for (const char* key : {"GateDialog", "DinoNestedDialog", "WharfDialog", "ApronDialog", "OneTimeGainGoodsDialog",
                            "ResearchCenterDialog", "ManagementCenterDialog", "CosplayDialog"}) {
        Object& root = Engine::Instantiate(key);
        Object& panel = *Ref(root.Require<BaseDialog>().bgImageRect);
        EXPECT_EQ(CatchesTouchesBesideItsControls(panel), std::vector<std::string>{}) << key;
        EXPECT_FALSE(panel.GetAllInChildren<Engine::Button>().empty())
            << key << ": its buttons still take their presses";
        root.Destroy();
    }
}

} // namespace
