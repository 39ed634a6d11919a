/*
 * Checks how a text with a colour tag is shortened to the width of its widget.
 */
#include "app/i18n/TextExtensions.h"
#include "support/UiTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace TWGame;
using namespace Content;

using TextExtensionsTest = UiTest;

TEST_F(TextExtensionsTest, CutsOnlyWhatDoesNotFitAndNeverInsideACharacterOrATag) {
    Text& text = Show(Label("")).GetObject().Require<Text>();
    const auto fitted = [&text](float width) {
        text.GetWidget().SetSize({width, 25});
        TextExtensions::SetTextWithEllipsis(&text, "Я <color=#35A017>тираннозавр из Тарнвика</color>");
        return text.GetText();
    };

    // A text that fits is kept whole, but its spaces become no-break spaces.
    EXPECT_EQ(fitted(700), "Я\u00A0<color=#35A017>тираннозавр\u00A0из\u00A0Тарнвика</color>");
    EXPECT_THAT(fitted(100), testing::AllOf(testing::StartsWith("Я\u00A0<color=#35A017>тир"), testing::EndsWith("…")));
    // The font must have the ellipsis and the no-break space too.
    EXPECT_EQ(text.MissingGlyphs(), U"");
    // Too narrow even for a shortened text, so the original is left with its plain spaces.
    EXPECT_EQ(fitted(5), "Я <color=#35A017>тираннозавр из Тарнвика</color>");
}
