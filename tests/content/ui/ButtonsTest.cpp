/*
 * Turns an ad button's mark on, off and on again and checks that the button's skin follows, blue
 * with the mark and green without.
 */
#include "content/ui/Buttons.h"

#include "content/ui/Labels.h"
#include "engine/ui/ImageView.h"
#include "support/UiTest.h"

using namespace Engine;
using namespace Content;

namespace {

using ButtonsTest = UiTest;

TEST_F(ButtonsTest, AnAdButtonThatTheGameTakesTheMarkFromIsGreen) {
    Ref<Button> button;
    Ref<Object> mark;
    Show(AdButton(button, Caption(Literal("Claim", TextStyle::Button)), mark));
    const auto skin = [&] { return button->GetObject().Get<ImageView>()->GetSkin(); };
    for (const auto& [marked, tone] : {std::pair{true, Tone::Blue}, {false, Tone::Green}, {true, Tone::Blue}}) {
        mark->SetActive(marked);
        // The skin is read only after a step has run with the mark's new state.
        Step();
        EXPECT_TRUE(skin() == Skins::Button(tone)) << marked;
    }
}

} // namespace
