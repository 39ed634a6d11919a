/*
 * Checks where layouts put their widgets. Each test shows a small tree, changes the window, a size
 * or a child, and reads sizes and screen rectangles back. Most reads follow a change directly with
 * no frame between, so the layout has to be brought up to date by the read itself.
 */
#include "engine/ui/UiTweens.h"
#include "support/UiTest.h"

using namespace Engine;
using namespace Content;

namespace {

class LayoutTest : public UiTest {
protected:
    Ref<Widget> a;
    Ref<Widget> b;
    Ref<Widget> c;
};

TEST_F(LayoutTest, CanvasKeepsItsDesignSizeInViewInAnyWindow) {
    Show(Block(100, 50).At(Anchor::kTopRight, {-10, -10}).Bind(a));
    EXPECT_EQ(a->ScreenRect(), (Rect{{640, 1274}, {740, 1324}}));

    // The smaller ratio sets the scale: 667 / 1334 is 0.5, so the canvas grows to 2000 units in
    // width and keeps its height. The block of 100 by 50 then covers 50 by 25 pixels.
    Service<Screen>() = {1000, 667};
    EXPECT_EQ(ScreenCanvas::Size(), Vec2(2000, 1334));
    EXPECT_EQ(a->ScreenRect(), (Rect{{945, 637}, {995, 662}}));
    EXPECT_EQ(a->AnchoredPosition(), Vec2(-10, -10));
    EXPECT_EQ(a->ScreenToLocal({995, 662}), Vec2(50, 25));

    Service<Screen>() = {375, 1000};
    EXPECT_EQ(ScreenCanvas::Size(), Vec2(750, 2000));
}

TEST_F(LayoutTest, GroupFitsItsActiveChildrenEvenWhileItsCanvasIsOff) {
    Widget& column =
        Show(Column({.gap = 10, .padding = 5}, Block(100, 40), Block(60, 20).Bind(a), Block(500, 500).Floating()));
    column.GetObject().Parent()->SetActive(false);
    // The widest child and two paddings make 110; the heights 40 and 20, the gap and two paddings
    // make 80. The floating block counts for nothing.
    EXPECT_EQ(column.Size(), Vec2(110, 80));

    a->GetObject().SetActive(false);
    EXPECT_EQ(column.Size(), Vec2(110, 50));
    EXPECT_EQ(a->Height(), 20);

    Object& added = Block(200, 30).Build(column.GetObject());
    EXPECT_EQ(column.Size(), Vec2(210, 90));
    added.Destroy();
    // Destruction takes effect with the next frame, so the group is read only after a step.
    Step();
    EXPECT_EQ(column.Size(), Vec2(110, 50));
}

TEST_F(LayoutTest, RowSharesSpareRoomEvenlyAndTakesShortageFromTheLongestText) {
    // The fixed block and two gaps leave 300, which the growing members halve. The 30 that one of
    // them contains gives it no larger share.
    Show(Row({.gap = 10}, Block(80, 10), Stack(Block(30, 10)).Grow().Bind(a), Spacer().Bind(b)).Width(400));
    EXPECT_NEAR(a->Width(), 150, 0.01);
    EXPECT_NEAR(b->Width(), 150, 0.01);

    Ref<Text> brief;
    Ref<Text> wordy;
    Widget& row = Show(Row({.gap = 0}, Block(100, 10).Bind(c), Literal("Fee").Bind(brief),
                           Literal("a long line that has to be broken up").Bind(wordy))
                           .Width(400));
    EXPECT_EQ(c->Width(), 100);
    EXPECT_EQ(brief->GetWidget().Width(), brief->PreferredWidth());
    EXPECT_NEAR(wordy->GetWidget().ScreenRect().max.x, row.ScreenRect().max.x, 0.01);
    // The long text must have been broken into two lines or more, while the short one keeps its
    // full width.
    EXPECT_GT(row.Height(), 1.9f * brief->GetWidget().Height());
    EXPECT_FALSE(wordy->Overflows());
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeft) {
    Widget& grid = Show(Grid({.gap = 10, .columns = 2}, Block(50, 20), Block(30, 40).Bind(a), Block(10, 10).Bind(b)));
    // Every cell is as wide as the widest block and as high as the tallest, 50 by 40, so two
    // columns and two rows with their gaps take 110 by 90.
    EXPECT_EQ(grid.Size(), Vec2(110, 90));
    EXPECT_EQ(a->ScreenRect().max, grid.ScreenRect().max);
    EXPECT_EQ(b->ScreenRect().min, grid.ScreenRect().min);
}

TEST_F(LayoutTest, ListGivesWayToAPanelOfFixedHeight) {
    Ref<Object> panel;
    Ref<ListView> list;
    Show(Panel(panel, Column({.gap = 0}, Block(10, 100), List(list, 500).Bind(a))));
    // What the panel adds around its content of 100 and 500. With it the height can be chosen so
    // that a given room is left for the list.
    const float frame = Widget::Of(*panel).Height() - 600;
    for (const float listHeight : {200.0f, 800.0f}) {
        Widget::Of(*panel).SetHeight(frame + 100 + listHeight);
        EXPECT_NEAR(a->Height(), listHeight, 0.01);
    }
}

TEST_F(LayoutTest, ScrollShowsTallContentFromEndToEnd) {
    Ref<ScrollView> view;
    const Rect window =
        Show(Scroll(Column({.gap = 0}, Block(50, 300).Bind(a), Block(50, 400).Bind(b)), 200).Width(100).Bind(view))
            .ScreenRect();
    EXPECT_EQ(window.Size(), Vec2(100, 200));
    EXPECT_EQ(a->ScreenRect().max.y, window.max.y);
    // 0 is the lower end of the content, and a fresh view starts at the upper one.
    view->SetNormalizedPosition(0);
    EXPECT_EQ(b->ScreenRect().min.y, window.min.y);
}

TEST_F(LayoutTest, TweenedMemberKeepsItsOffsetWhenTheGroupIsLaidOutAgain) {
    Widget& row = Show(Row({.gap = 0}, Block(100, 10).Bind(a), Block(100, 10).Bind(b)));
    Tweens::AnchoredMoveY(*b, 40, 0.2f);
    Tweens::Scale(b->GetObject(), 2, 0.2f);
    Run(0.1);
    a->SetWidth(300);
    EXPECT_EQ(row.Width(), 400);
    Run(0.2);
    // The row is now 400 wide around 375, so the second block is centred at 525. The finished
    // tweens add 40 to its height on screen and double its size.
    EXPECT_EQ(b->ScreenRect(), Rect::FromCenter({375 + 150, 667 + 40}, {200, 20}));
}

TEST_F(LayoutTest, UnchangedPartsAreNotMeasuredAgain) {
    struct Probe : Graphic {
        int measured = 0;
        float PreferredHeight(float) override {
            ++measured;
            return 10;
        }
        void Paint(DrawList&, const Rect&, Tint) override {}
    };
    Ref<Probe> probe;
    Widget& column = Show(Column(Element().Bind(probe), Block(10, 10).Bind(a)));
    Step(3);
    EXPECT_EQ(probe->measured, 0);
    column.Size();
    // The column must be laid out anew for this, but the height of the untouched probe is reused,
    // so its count stays at 1.
    a->SetHeight(30);
    column.Size();
    EXPECT_EQ(probe->measured, 1);
}

} // namespace
