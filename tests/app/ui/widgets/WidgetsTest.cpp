/*
 * Drives small widgets through a test stage and checks what they show after given steps of time.
 * Each test binds references while building a widget, shows it, changes it through those
 * references, then reads back sprites, positions or scales. Time moves only by Step and Run, so
 * waits are worked out from the widgets' own delay and speed where they have them.
 */
#include "app/ui/widgets/MarqueeForText.h"
#include "app/ui/widgets/RatingBar.h"
#include "app/ui/widgets/RatingBarPresenter.h"
#include "app/ui/widgets/RewardPresenter.h"
#include "support/UiTest.h"

using namespace Engine;
using namespace Content;
using namespace TWGame;

namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, StarsShowHalvesAndClamp) {
    Ref<RatingBarPresenter> bar;
    Show(Stars(bar));
    // A star is worth two points: 7 gives three whole stars, a half and an empty one. Below 0 and
    // above 10 the row stays all empty or all full.
    for (const auto& [rate, expected] : {std::pair{7, "***+."}, {-3, "....."}, {12, "*****"}, {1, "+...."}}) {
        bar->SetRating(rate);
        std::string shown;
        for (const auto& star : bar->stars)
            shown += !star->GetObject().IsActive() ? '.' : star->GetSprite() == bar->halfStar ? '+' : '*';
        EXPECT_EQ(shown, expected) << rate;
    }
}

TEST_F(WidgetsTest, RatingBarRebuildsItsRowAndStopsAtItsEnds) {
    Ref<ZOLT::UI::RatingBar> bar;
    Widget& row = Show(Element().Bind(bar));
    bar->NormalImage = IconSprite("star_empty");
    bar->RatingImage = IconSprite("star");
    Step();
    bar->ReduceRating();
    EXPECT_EQ(bar->Rating, 0);
    // Five additions still leave img4 unfilled below, so the rating must have stopped short of it.
    for (int i = 0; i < 5; ++i)
        bar->AddRating();
    bar->SetNumStars(4);
    EXPECT_EQ(row.Size(), Vec2(4 * 14, 14));
    Step();
    EXPECT_EQ(row.GetObject().Child("img3").Require<ImageView>().GetSprite(), bar->RatingImage);
    EXPECT_EQ(row.GetObject().Child("img4").Require<ImageView>().GetSprite(), bar->NormalImage);
}

TEST_F(WidgetsTest, MarqueeScrollsOnlyWhatIsTooLongAndSurvivesARestart) {
    Ref<Text> text;
    Ref<MarqueeForText> marquee;
    Show(Marquee(text, TextStyle::Value, 150).Bind(marquee));
    text->SetText("Rex");
    Run(2);
    EXPECT_EQ(text->GetWidget().AnchoredPosition().x, 0);

    text->SetText("Pachycephalosaurus");
    const float lineWidth = text->PreferredWidth();
    marquee->StartMarquee();
    // The second start must not double the text again: one copy, four spaces and one copy are
    // expected.
    marquee->StartMarquee();
    EXPECT_EQ(text->GetText(), "Pachycephalosaurus    Pachycephalosaurus");
    const float round = text->PreferredWidth() - lineWidth;
    // One delay before setting out, the journey, then half a delay into the rest at the end, clear
    // of either edge of that pause.
    Run(marquee->delay * 1.5 + round / marquee->speed);
    EXPECT_FLOAT_EQ(text->GetWidget().AnchoredPosition().x, -round);
    Run(marquee->delay);
    EXPECT_EQ(text->GetWidget().AnchoredPosition().x, 0);
}

TEST_F(WidgetsTest, RewardWaitsToBePlayedAndSkipsWhatIsHidden) {
    Ref<RewardPresenter> reward;
    Object& root = Show(Element().Bind(reward)).GetObject();
    Column(Rays(300).Bind(reward->light), Icon("coin").Bind(reward->icon), Literal("tip").Hidden().Bind(reward->tip),
           Block(10, 10).Bind(reward->adButton))
        .BuildOn(root);
    const auto scales = [&] {
        const auto of = [](const Ref<Widget>& widget) { return widget->GetObject().LocalScale().x; };
        return Vec3(of(reward->icon), of(reward->light), of(reward->adButton));
    };

    Sequence reveal = reward->AttachAnim(Sequence(root));
    Run(1);
    EXPECT_EQ(scales(), Vec3(0));
    reveal.Play();
    Run(0.5);
    // Icon and light come first, the button only after them; the hidden tip must not hold it up.
    EXPECT_EQ(scales(), Vec3(1, 1, 0));
    Run(0.35);
    EXPECT_EQ(scales(), Vec3(1));
    EXPECT_EQ(reward->adButton->GetObject().Require<CanvasGroup>().alpha, 1);
}

} // namespace
