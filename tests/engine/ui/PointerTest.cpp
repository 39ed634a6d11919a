/*
 * Checks which widget a finger reaches and what becomes of the press. The tests feed raw presses,
 * moves and releases to the input and step the runtime, which lets the pointer hand them to
 * buttons and lists; whatever touches remain in the input are what the world sees. Clicks are
 * tallied in one shared counter. The list tests build on the same strokes, with a data source
 * whose cells are themselves buttons, so that scrolling and clicking compete for the finger.
 */
#include "engine/ui/Pointer.h"

#include "engine/assets/Assets.h"
#include "support/UiTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Content;

namespace {

// The centre of the canvas at its design size of 750 by 1334, where shown widgets are placed by
// default.
const Vec2 kMiddle{375, 667};

class PointerTest : public UiTest {
protected:
    // All buttons built here add to the same count, including each cell of the list.
    Element CountingButton(float width, float height) {
        return Pressable(button, Block(width, height)).Do([this](Object&) {
            button->onClick.Add([this] { ++clicks; });
        });
    }

    /// Moves a finger in even steps, and tells whether the world ever saw it.
    /// With `liftAsItMoves` the finger lifts in the frame of its last move, as a mouse does.
    bool Stroke(Vec2 from, Vec2 to, int frames = 10, bool liftAsItMoves = false) {
        bool seen = false;
        input.Press(0, from);
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            // Looked at after each step, when the pointer has had its chance to claim the finger.
            // A single frame in which the world sees it is enough.
            seen |= !input.Touches().empty();
            input.Move(0, glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
        // Lets the finger rest for one frame where it ended, so that its last move is handled
        // before it lifts.
        if (!liftAsItMoves)
            Step();
        input.Release(0);
        Step(2);
        return seen;
    }

    // A stroke that goes nowhere: the finger stays down for ten frames in one place.
    bool Tap(Vec2 at) { return Stroke(at, at); }

    Input& input = Service<Input>();
    Ref<Button> button;
    int clicks = 0;
};

TEST_F(PointerTest, PressOnAButtonIsKeptFromTheWorldAndCountsOnlyIfItEndsThere) {
    Show(CountingButton(400, 20));
    // The button reaches 200 to the side and 10 up, so this point lies 32 above its edge and must
    // still count as a press on it.
    EXPECT_FALSE(Tap(kMiddle + Vec2(198, 42))) << "the rim of a thin button, which dips away from the finger";
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Stroke(kMiddle, {0, 0}));
    EXPECT_TRUE(Stroke({0, 0}, kMiddle));

    input.Press(0, kMiddle);
    Step();
    // A cancelled press ends without a click, even though the finger was on the button; the next
    // tap works again.
    input.CancelAll();
    Step(2);
    EXPECT_EQ(clicks, 1);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 2);
}

// A level-up opened while the avatar was walked onto a pad, and the finger let go over its ad: only a press that went
// down on a button clicks it, however it moves and wherever it ends.
TEST_F(PointerTest, AFingerDownBeforeADialogCameUpNeverPressesItsButtons) {
    const struct {
        const char* name;
        Vec2 down;
        bool dialogFirst; ///< the finger comes down on the dialog's backdrop, before the button shows
    } cases[] = {
        {"held where the button comes", kMiddle, false},
        {"dragged onto the button", kMiddle - Vec2(0, 300), false},
        {"down on the backdrop before the button", kMiddle - Vec2(0, 300), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Object& dialog = Show(Element().Fill().With(Backdrop(), CountingButton(300, 100).Hidden())).GetObject();
        // Only the backdrop can show at this point, as the button is still hidden. It claims the
        // finger in the last case, while in the others the world gets it.
        dialog.SetActive(c.dialogFirst);
        input.Press(0, c.down);
        Step(2);
        EXPECT_EQ(input.Touches().empty(), c.dialogFirst) << "the world has the finger";
        dialog.SetActive(true);
        // The button appears while the finger is down, so the release over it must not click.
        button->GetObject().SetActive(true);
        Step(2);
        input.Move(0, kMiddle);
        Step(2);
        input.Release(0);
        Step(2);
        EXPECT_EQ(clicks, 0);
        Tap(kMiddle);
        EXPECT_EQ(clicks, 1) << "a tap of its own";
        clicks = 0;
        dialog.Destroy();
        Step();
    }
}

TEST_F(PointerTest, ButtonsThatCannotBePressedAreNeitherClickedNorOffered) {
    Ref<CanvasGroup> group;
    // The functions capture by reference, so they act on the button and group of the current
    // round. The covering backdrop comes last because it stays on screen, while the other trees
    // are switched off after their round. What cannot be seen lets the press through to the world;
    // a button that is visible but disabled, or covered, does not.
    const struct {
        const char* name;
        std::function<void()> spoil;
        bool reachesWorld;
    } cases[] = {
        {"not interactable", [&] { button->SetInteractable(false); }, false},
        {"closing", [&] { group->interactable = false; }, false},
        {"faded out", [&] { group->alpha = 0; }, true},
        {"scaled away", [&] { group->GetObject().SetLocalScale(0); }, true},
        {"clipped", [&] { Widget::Of(group->GetObject()).clipsChildren = true; }, true},
        {"covered", [&] { Show(Backdrop()); }, false},
    };
    for (const auto& c : cases) {
        Object& root = Show(Element().Bind(group).With(CountingButton(200, 100))).GetObject();
        EXPECT_EQ(Service<Pointer>().PressableButtons().size(), 1U) << c.name;
        c.spoil();
        EXPECT_TRUE(Service<Pointer>().PressableButtons().empty()) << c.name;
        EXPECT_EQ(Tap(kMiddle), c.reachesWorld) << c.name;
        EXPECT_EQ(clicks, 0) << c.name;
        root.SetActive(false);
    }
}

TEST_F(PointerTest, CanvasesStackByOrderAndThenByWhichCameOnLast) {
    Object& canvas = *Show(CountingButton(600, 100), 1).GetObject().Parent();
    Show(Backdrop(), 0);
    Widget& cover = Show(Block(200, 200).Solid(), 1);
    EXPECT_EQ(Service<Pointer>().WidgetAt(kMiddle), &cover);
    // The cover hides the middle of the wider button, so the position offered must lie on a part
    // that is still free.
    Tap(Service<Pointer>().PressableButtons().at(0).position);
    EXPECT_EQ(clicks, 1);

    // Coming on again puts the canvas in front of the cover, which has the same order.
    canvas.SetActive(false).SetActive(true);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, TwoFingersClickOnceAndAButtonMayVanishUnderOne) {
    Show(CountingButton(200, 100));
    // The first round adds one click for two fingers. In the second the button is destroyed under
    // them, so the count must stay at 1.
    for (const bool destroy : {false, true}) {
        input.Press(0, kMiddle);
        input.Press(1, kMiddle);
        Step();
        if (destroy)
            button->GetObject().Destroy();
        Step(2);
        input.Release(0);
        input.Release(1);
        Step(2);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(PointerTest, AClickThatThrowsIsLoggedWithItsButtonAndTheOtherFingersAreStillServed) {
    Show(CountingButton(200, 100));
    // Added after the counting callback, so each click is counted before this one throws.
    button->onClick.Add([] { throw std::runtime_error("oops"); });
    input.Press(0, kMiddle);
    Step();
    input.Release(0);
    // One finger lifts and another comes down in the same frame. The exception from the first must
    // not keep the button from claiming the second.
    input.Press(1, kMiddle);
    Step();
    EXPECT_TRUE(input.Touches().empty());
    input.Release(1);
    Step(2);
    EXPECT_EQ(clicks, 2);
    const std::string logged = "Exception in " + button->GetObject().Path() + ": oops";
    EXPECT_THAT(exceptions.Lines(), testing::ElementsAre(logged, logged));
    exceptions.Clear();
}

/// A thousand buttons, each 100 high, seen through a window of 400.
class ListViewTest : public PointerTest, public ListDataSource {
protected:
    ListViewTest() {
        // The template has to exist before the reload at the end, which asks this fixture for
        // cells and builds them from it.
        Service<Assets>().AddTemplate("Cell", [this](Object& root) { CountingButton(kFit, kFit).BuildOn(root); });
        Show(List(list, 400, 0).Width(300));
        list->SetDataSource(*this);
        list->draggingChanged.Add([this](bool dragging) { drags.push_back(dragging); });
        list->ReloadData();
    }

    int GetNumberOfCells(ListView&) override { return count; }
    float GetCellViewSize(ListView&, int) override { return 100; }
    Object& GetCellView(ListView& scroller, int index) override {
        // A cell may have served another row before, so its name is set each time it is handed
        // out.
        return scroller.TakeCell("Cell").SetName(std::to_string(index));
    }

    static std::string NameAt(Vec2 position) { return Service<Pointer>().WidgetAt(position)->GetObject().Name(); }

    Ref<ListView> list;
    int count = 1000;
    std::vector<bool> drags;
};

TEST_F(ListViewTest, ReusesAHandfulOfCellsAndReloads) {
    for (int row = 0; row < 1000; row += 83) {
        list->SetScrollPosition(static_cast<float>(row) * 100 + 30);
        Step();
        // The point lies 10 below the top of the window, and the list is scrolled 30 into the row,
        // so it hits that row. At row 996 the list stops at its end, 99600, where 996 is still the
        // top one.
        EXPECT_EQ(NameAt(kMiddle + Vec2(0, 190)), std::to_string(std::min(row, 996)));
    }
    // A window of 400 that starts within a row touches five rows of 100, however long the list is.
    EXPECT_LE(list->Content().GetObject().Children().size(), 5U);

    count = 2;
    list->ReloadData();
    EXPECT_EQ(list->ScrollPosition(), 0);
    EXPECT_EQ(Service<Pointer>().PressableButtons().size(), 2U);
}

TEST_F(ListViewTest, DragScrollsInsteadOfClickingAndGlidesOn) {
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Stroke(kMiddle, kMiddle + Vec2(0, 180)));
    EXPECT_EQ(drags, (std::vector{true, false}));

    const float released = list->ScrollPosition();
    EXPECT_GT(released, 150);
    // The list glides on for five frames before the tap catches it; from there it must not move
    // any further.
    Step(5);
    Tap(kMiddle);
    const float caught = list->ScrollPosition();
    Run(1);
    EXPECT_GT(caught, released + 30);
    EXPECT_EQ(list->ScrollPosition(), caught);
    EXPECT_EQ(clicks, 1) << "neither the drag nor the tap that stopped the glide chooses a cell";
}

TEST_F(ListViewTest, AFingerThatLiftsAsItMovesScrollsItAllTheWay) {
    std::vector<float> scrolled;
    // Both strokes cover the same way, so the glide too must come out alike whether or not the
    // finger rested before it lifted.
    for (const bool liftAsItMoves : {false, true}) {
        list->SetScrollPosition(0);
        Stroke(kMiddle, kMiddle + Vec2(0, 180), 10, liftAsItMoves);
        Run(4); // till the glide has died away
        scrolled.push_back(list->ScrollPosition());
    }
    EXPECT_NEAR(scrolled[1], scrolled[0], 1);
}

TEST_F(ListViewTest, SpringsBackFromItsEndAndFollowsTheWheel) {
    // Pulls the list back past its start, where it gives way to a negative position and then
    // springs to 0.
    Stroke(kMiddle, kMiddle - Vec2(0, 180));
    EXPECT_LT(list->ScrollPosition(), -20);
    Run(1.5);
    EXPECT_EQ(list->ScrollPosition(), 0);

    // The wheel turns away from the list first, which must leave it alone; over the list the same
    // turn scrolls it.
    input.TurnWheel(-2, {0, 0});
    Step();
    EXPECT_EQ(list->ScrollPosition(), 0);
    input.TurnWheel(-2, kMiddle);
    Step();
    EXPECT_GT(list->ScrollPosition(), 100);
}

TEST_F(ListViewTest, SwitchingItOffEndsADrag) {
    input.Press(0, kMiddle);
    Step();
    input.Move(0, kMiddle + Vec2(0, 100));
    Step();
    // The finger is still down, so the end of the drag can only come from the list going off.
    list->GetObject().SetActive(false);
    Step(2);
    EXPECT_EQ(drags, (std::vector{true, false}));
}

} // namespace
