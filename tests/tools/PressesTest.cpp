/*
 * Checks the size that SmallestPress reports for buttons against what is visible of them. UiTest
 * makes a canvas unit one pixel, so the expected sizes are plain units.
 */
#include "playtest/Presses.h"

#include "support/UiTest.h"

using namespace Engine;
using namespace Content;
using Playtest::SmallestPress;

namespace {

using PressesTest = UiTest;

// The shorter side counts: the egg of 300 by 120 is expected at 120. Cases with 0 are checked just
// for being too small.
TEST_F(PressesTest, AButtonIsAsBigAsWhatItShowsOfItself) {
    Ref<Button> button;
    const struct {
        const char* what;
        Element element;
        float units; ///< 0: too small for a finger
    } cases[] = {
        // Its dark rim reads as its edge: a red close drawn 88 across looked 82 wide.
        {"a disc, inside its rim and over its lip", RoundButton(Tone::Red, button, "close", 76), 70},
        {"a disc of the size that round buttons are drawn", RoundButton(Tone::Red, button, "close"), 90},
        {"a fat button, over its lip", AcceptButton(button, Caption(Literal("Claim", TextStyle::Button))), 95},
        {"a bare text", Pressable(button, Literal("Not now", TextStyle::Small)), 0},
        {"nothing, over the world", Pressable(button, Element("Egg").Size(300, 120)), 120},
    };
    for (const auto& [what, element, units] : cases) {
        Widget& shown = Show(element);
        Step();
        const auto smallest = SmallestPress();
        ASSERT_TRUE(smallest.has_value()) << what;
        EXPECT_EQ(smallest->IsTooSmall(), units < Button::kMinTouchSize) << what << ": " << smallest->units;
        if (units > 0)
            EXPECT_NEAR(smallest->units, units, 1) << what;
        // Removes the canvas too; a disc of 70 left behind would be the smallest press in the next
        // case.
        shown.GetObject().Parent()->Destroy();
        Step();
    }
}

} // namespace
