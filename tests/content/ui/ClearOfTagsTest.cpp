// Toasts, bubbles and neighbouring price tags leave a price tag's number in sight, and the avatar.
#include "content/facilities/Billboards.h"
#include "content/facilities/CardPlacement.h"
#include "content/facilities/FlyingGoods.h"
#include "content/scene/KeepInSight.h"
#include "content/ui/Frames.h"
#include "content/ui/layouts/Hud.h"
#include "content/world/BuildingTemplates.h"
#include "content/world/PriceTagMotion.h"

#include "app/Tags.h"
#include "economy/collection/CollectionAnimationPresenter.h"
#include "economy/collection/CountTip.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "support/UiTest.h"
#include "visitors/guide/ArrowGuiderPresenter.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

using namespace Engine;
using namespace Content;

namespace {

class ClearOfTagsTest : public UiTest {
protected:
    /// The HUD with only its dinosaur book, in the bottom left corner, laid out: where the book is drawn, in pixels.
    Rect DinosaurBookButton() {
        Object& hud = ScreenLayer(100)
                          .With(Element("DinoMapButton").Size(150, 150).At(Anchor::kBottomLeft, {30, 30}))
                          .Build(Object::Create("Hud"));
        hud.SetTag(TWGame::TWConstant::MAIN_UI_CANVAS_TAG);
        Run(0.05);
        return Widget::Of(*hud.Find("DinoMapButton")).ScreenRect();
    }
};

constexpr float kDistance = 55; // as far as the park's camera keeps from what it follows
constexpr Vec2 kTag{150, 64};

Camera& MainCamera() {
    return Object::Create("Camera").SetTag(Camera::kMainTag).Add<Camera>();
}

/// A world canvas facing the camera, with the middle of its bottom at its object, kept in sight as a price tag is.
Object& Sign(Object& parent, Vec2 size, float weight = Sight::kPriceWeight) {
    Object& sign = parent.AddChild("Sign");
    Element().Size(size.x, size.y).Pivot(Anchor::kBottom).BuildOn(sign);
    sign.Add<WorldCanvas>();
    sign.Add<Sight>().weight = weight;
    return sign;
}

Rect Drawn(const Object& sign) {
    return sign.Get<Sight>()->OnScreen(*Camera::Main()).value();
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

/// An avatar whose figure, about as large as the park draws it, stands at `feet`.
Object& Avatar(Vec3 feet) {
    Object& avatar = Object::Create("Avatar").SetTag(TWGame::TWConstant::PLAYER_TAG).SetPosition(feet);
    Sign(avatar, {60, 120}, Sight::kStandingWeight);
    return avatar;
}

Rect Figure() {
    return AvatarOnScreen(*Camera::Main()).value();
}

/// How opaque the widget of that name is drawn in the sign, with the groups that it lies in: 0 where it is not drawn.
float DrawnOpacity(Object& sign, std::string_view name) {
    float opacity = 0;
    WalkCanvas(Widget::Of(sign), Mat4(1), [&](Widget& widget, const Appearance& appearance) {
        if (widget.GetObject().Name() == name)
            opacity = appearance.tint.alpha;
    });
    return opacity;
}

/// A price board's tag, over a board at `place`, as the park hangs it, with its price and the tail of its bubble.
struct Board {
    explicit Board(Vec3 place, Vec2 size = kTag)
        : board(&Object::Create("Board").SetPosition(place)), volume(&Object::Create("Volume").SetPosition(place)) {
        Object& tag = board->AddChild("Tag");
        canvas = &Sign(tag, size);
        Element().Named(PriceTagMotion::kPrice).Size(120, 48).Build(*canvas);
        tail = &Element().Named(kBubbleTail).Size(44, 44).Floating(Anchor::kBottom, {0, -30}).Build(*canvas);
        volume->Add<PriceTagMotion>(tag, canvas->Add<CanvasGroup>());
    }
    void Destroy() const {
        board->Destroy();
        volume->Destroy();
    }

    Object* board;
    Object* volume;
    Object* canvas;
    Object* tail;
};

/// How far each of `boards` is drawn from where its tag rests, on the screen.
std::vector<Vec2> OffRest(const Camera& camera, std::initializer_list<const Board*> boards) {
    std::vector<Vec2> shown;
    for (const Board* board : boards)
        shown.push_back(Drawn(*board->canvas).Center() - RestingOnScreen(camera, *board->canvas)->Center());
    return shown;
}

TEST_F(ClearOfTagsTest, TwoTagsThatWouldOverlapLeanApartEachByHalf) {
    MainCamera();
    struct Case {
        const char* what;
        Vec3 offset; // of the second board from the first
        int axis;    // of the screen, along which they lean apart
    };
    for (const Case& each : {Case{"side by side", {4.5f, 0, 0}, 0}, Case{"one above the other", {0, 0.4f, 0}, 1}}) {
        SCOPED_TRACE(each.what);
        const Vec3 first{0, 0, kDistance};
        Board one(first);
        Board two(first + each.offset);
        Run(1);
        // Where each would be drawn without leaning.
        const Rect before[2]{RestingOnScreen(*Camera::Main(), *one.canvas).value(),
                             RestingOnScreen(*Camera::Main(), *two.canvas).value()};
        ASSERT_TRUE(Overlap(before[0], before[1]));
        const Rect after[2]{Drawn(*one.canvas), Drawn(*two.canvas)};
        EXPECT_FALSE(Overlap(after[0], after[1]));
        // Nearer, the soft shadow under one falls on the other, and the "300" read as tucked under the "310".
        EXPECT_GE(after[1].min[each.axis] - after[0].max[each.axis], 12) << "farther apart than a shadow reaches";
        const float moved[2]{after[0].Center()[each.axis] - before[0].Center()[each.axis],
                             after[1].Center()[each.axis] - before[1].Center()[each.axis]};
        EXPECT_LT(moved[0], 0);
        EXPECT_GT(moved[1], 0);
        EXPECT_NEAR(-moved[0], moved[1], 2);
        // Each tail points back the way its tag has leant, at its own board.
        const Vec2 tails[2]{Widget::Of(*one.tail).AnchoredPosition(), Widget::Of(*two.tail).AnchoredPosition()};
        EXPECT_GT(tails[0][each.axis], tails[1][each.axis]);

        two.board->SetActive(false);
        two.volume->SetActive(false);
        Run(1);
        EXPECT_LT(glm::distance(Drawn(*one.canvas).Center(), RestingOnScreen(*Camera::Main(), *one.canvas)->Center()),
                  1);
        EXPECT_EQ(Widget::Of(*one.tail).AnchoredPosition(), Vec2(0, -30)) << "straight down again";
        EXPECT_EQ(one.tail->LocalEuler().z, 0);
        one.Destroy();
        two.Destroy();
        Run(0.05);
    }
}

// As the view brought the bank's tag in from the left edge, the lean it held from giving way to its neighbour kept a
// sliver of it on the screen, cut by the edge, though where it rests lay wholly off it. A tag that rests off the
// screen stands off it, or wholly on it.
TEST_F(ClearOfTagsTest, ATagThatRestsOffTheScreenIsNotLeantOntoItsEdge) {
    Camera& camera = MainCamera();
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    Board one({-9, 0, kDistance});
    Board two({-5.5f, 0, kDistance});
    Run(1);
    ASSERT_GT(Drawn(*two.canvas).Center().x - camera.WorldToScreen(two.board->Position()).x, 10)
        << "it gives way to its neighbour, to the right";
    // The camera moves east as she walks, and the two go out by the left edge. Once where it rests has gone, the tag
    // may be cut for as long as it takes to glide after it, and no longer.
    double restingOff = 0;
    double cut = 0;
    double longestCut = 0;
    for (int frame = 0; frame < 600; ++frame) {
        camera.GetObject().SetPosition(camera.GetObject().Position() + kRight * 0.05f);
        Step();
        const auto drawn = two.canvas->Get<Sight>()->OnScreen(camera);
        if (!drawn || camera.WorldToScreen(two.board->Position()).x + kTag.x / 2 > screen.min.x)
            continue;
        restingOff += Time::Delta();
        const Rect shown = drawn->Intersection(screen);
        cut = shown.IsEmpty() || shown == *drawn ? 0 : cut + Time::Delta();
        longestCut = std::max(longestCut, cut);
    }
    EXPECT_GT(restingOff, 1);
    EXPECT_LT(longestCut, 0.25) << "held on the screen's edge"; // a tag slides its own width in 0.2 s
    one.Destroy();
    two.Destroy();
}

// By the nest at level 4, the pond's "690", its pad past the right edge just under a side tab, slid in as far as it may
// and was left cut by the edge, "69" reading as a price of its own; the "280" beside a pad half off the screen stood
// whole, its tail running out past the edge as if cut there. A tag shows whole on the screen, its tail too, or not at
// all.
TEST_F(ClearOfTagsTest, ATagIsWholeOnTheScreenWithItsTailOrNotShown) {
    Camera& camera = MainCamera();
    Object& hud = ScreenLayer(100)
                      .With(Element("DoubleNPC").Size(150, 150).At(Anchor::kRight, {0, 200}))
                      .Build(Object::Create("Hud"));
    hud.SetTag(TWGame::TWConstant::MAIN_UI_CANVAS_TAG);
    Run(0.05);
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    const Rect tab = Widget::Of(*hud.Find("DoubleNPC")).ScreenRect();
    struct Case {
        const char* what;
        Vec2 pad; // pixels on the screen
        bool shows;
    };
    for (const Case& each : {Case{"past the edge below the tab, no slide in reach takes it wholly onto the screen",
                                  {screen.max.x + 80, tab.min.y - 125},
                                  false},
                             Case{"past the edge below the tab", {screen.max.x + 60, 150}, true},
                             Case{"just on the screen below the tab", {screen.max.x - 30, 150}, true}}) {
        SCOPED_TRACE(each.what);
        Board board(camera.ScreenToWorld({each.pad, kDistance}));
        board.board->AddChild("Pad").Add<PadOnOffer>();
        Run(1);
        const CanvasGroup& fade = *board.canvas->Get<CanvasGroup>();
        const auto drawn = board.canvas->Get<Sight>()->OnScreen(camera);
        if (!each.shows) {
            EXPECT_EQ(fade.alpha, 0);
            EXPECT_FALSE(drawn);
        } else {
            EXPECT_EQ(fade.alpha, 1);
            ASSERT_TRUE(drawn);
            EXPECT_EQ(drawn->Intersection(screen), *drawn) << "whole on the screen";
            const auto tail = TailDrawnOnScreen(camera, *board.canvas);
            ASSERT_TRUE(tail);
            for (const Vec2& corner : tail->corners)
                EXPECT_TRUE(screen.Contains(corner)) << "its tail's tip on the screen too";
        }
        board.Destroy();
        Run(0.05);
    }
    hud.Destroy();
}

// In a crowded corner under the counters, a tag that leant aside stood over the middle of its own pad, and its tail,
// aimed at the pad under the bubble, stuck out of its side over the tag beside it. Over its own pad it shows no tail.
TEST_F(ClearOfTagsTest, ATagOverTheMiddleOfItsOwnPadShowsNoTail) {
    MainCamera();
    Board one({0, 0, kDistance});
    Board two({4.5f, 0, kDistance});
    // Its pad drawn behind the middle of its bubble, as the camera saw the pads by the counters.
    Object& pad = one.board->AddChild("Pad").SetLocalPosition({0, 2.9f, 0});
    pad.Add<PadOnOffer>();
    Run(1);
    const Rect drawn = Drawn(*one.canvas);
    const Vec2 padMiddle(Camera::Main()->WorldToScreen(pad.Position() + kUp * PadOnOffer::kTop));
    ASSERT_GT(glm::distance(drawn.Center(), RestingOnScreen(*Camera::Main(), *one.canvas)->Center()), 1) << "it leans";
    ASSERT_TRUE(drawn.Contains(padMiddle));
    const auto tail = TailDrawnOnScreen(*Camera::Main(), *one.canvas);
    EXPECT_FALSE(tail) << "its tail sticks out of its side";
    EXPECT_FALSE(tail && tail->Meets(Drawn(*two.canvas))) << "over the tag beside it";
    one.Destroy();
    two.Destroy();
}

// Behind the burger stand the 580 stood over its pad with the middle of the pad just under the foot of its bubble: at
// the top of each bob its tail came out, down onto the giant on the shop's roof, and went in again. Anywhere it bobs
// over the middle of its own pad, it shows no tail.
TEST_F(ClearOfTagsTest, ATagThatBobsOverTheMiddleOfItsOwnPadNeverShowsATail) {
    const Camera& camera = MainCamera();
    Board one({0, 0, kDistance});
    Board two({4.5f, 0, kDistance});
    Object& pad = one.board->AddChild("Pad");
    pad.Add<PadOnOffer>();
    const auto padMiddle = [&] { return Vec2(camera.WorldToScreen(pad.Position() + kUp * PadOnOffer::kTop)); };
    const auto bobs = [&](const std::function<void()>& each) {
        for (double passed = 0; passed < 3; passed += 0.02) {
            Run(0.02);
            each();
        }
    };
    // The middle of the pad's face halfway between where the foot of the bubble bobs down to and up to.
    Run(1);
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    bobs([&] {
        low = std::min(low, Drawn(*one.canvas).min.y);
        high = std::max(high, Drawn(*one.canvas).min.y);
    });
    const float pixelsUp = camera.WorldToScreen(pad.Position() + kUp * (PadOnOffer::kTop + 1)).y - padMiddle().y;
    pad.SetPosition(pad.Position() + kUp * (((low + high) / 2 - padMiddle().y) / pixelsUp));
    Run(1);
    ASSERT_GT(glm::distance(Drawn(*one.canvas).Center(), RestingOnScreen(camera, *one.canvas)->Center()), 1)
        << "it leans";
    int over = 0;
    int off = 0;
    bobs([&] {
        ++(Drawn(*one.canvas).Contains(padMiddle()) ? over : off);
        EXPECT_FALSE(TailDrawnOnScreen(camera, *one.canvas));
    });
    EXPECT_GT(over, 0);
    EXPECT_GT(off, 0) << "it bobs off the middle of its pad and back";
    one.Destroy();
    two.Destroy();
}

// A "400" near the foot of the screen leant up off what had lain where it rests, by a little more than its own height,
// and held that lean once it had gone: it hung over its pad with the road bare under it; the gate's tag held one a
// little under its height, well above its pad. Held longer than its own height, or than three quarters of its width,
// a lean gives way to its resting place once that is clear, while the camera stands still.
TEST_F(ClearOfTagsTest, ATagThatLeantFarOffItsPadGoesBackOnceWhereItRestsIsClear) {
    const Camera& camera = MainCamera();
    const float pixels = ScreenCanvas::PixelsPerUnit();
    int leantFar = 0;
    // A wide tag, and one with its icons over its price, higher than three quarters of its width.
    for (const Vec2& size : {kTag, Vec2(100, 90)})
        for (float height = 40; height <= 130; height += 2) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", " << height);
            Board one({0, 0, kDistance}, size);
            // Something over the foot of the tag, such as the room kept over her head for a moment.
            Object& mark = Object::Create("Mark").SetPosition({0, 0, kDistance - 0.1f});
            mark.Add<KeptFromTags>().sign = Sign(mark, {200, height}, 0);
            Run(1);
            const Rect resting = RestingOnScreen(camera, *one.canvas).value();
            const float lean = glm::distance(Drawn(*one.canvas).Center(), resting.Center()) / pixels;
            if (lean > std::min(resting.Size().y, 0.75f * resting.Size().x) / pixels) {
                ++leantFar;
                mark.SetActive(false);
                Run(1);
                EXPECT_LT(glm::distance(Drawn(*one.canvas).Center(), RestingOnScreen(camera, *one.canvas)->Center()), 1)
                    << "it still leans by " << lean;
            }
            mark.Destroy();
            one.Destroy();
            Run(0.05);
        }
    EXPECT_GT(leantFar, 0);
}

// A "400" at the foot of the screen held a lean of nearly its own height up off what had lain where it rests, and
// once that had gone it hung well clear above its pad, the road bare between them, its tail stretched down to it. A
// lean that leaves a tag more than half its height farther from its pad than it rests gives way to its resting place
// once that is clear, however short it is.
TEST_F(ClearOfTagsTest, ATagHeldClearAboveItsPadGoesBackOnceWhereItRestsIsClear) {
    const Camera& camera = MainCamera();
    const auto gap = [](const Rect& a, const Rect& b) {
        return glm::length(glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0)));
    };
    int hungClear = 0;
    for (float height = 40; height <= 130; height += 2) {
        SCOPED_TRACE(height);
        Board one({0, 0, kDistance});
        one.board->AddChild("Pad").Add<PadOnOffer>();
        Object& mark = Object::Create("Mark").SetPosition({0, 0, kDistance - 0.1f});
        mark.Add<KeptFromTags>().sign = Sign(mark, {200, height}, 0);
        Run(1);
        const Rect resting = RestingOnScreen(camera, *one.canvas).value();
        const Rect pad = PadsOnScreen(camera).at(0);
        // Past half its height by what it bobs, as the layout weighs it.
        if (gap(Drawn(*one.canvas), pad) > gap(resting, pad) + 0.75f * resting.Size().y) {
            ++hungClear;
            mark.SetActive(false);
            Run(1);
            EXPECT_LT(glm::distance(Drawn(*one.canvas).Center(), RestingOnScreen(camera, *one.canvas)->Center()), 1);
        }
        mark.Destroy();
        one.Destroy();
        Run(0.05);
    }
    EXPECT_GT(hungClear, 0);
}

// Boards crowded together, as by the burger stand at level 5: where a tag found no place by its own pad it thinned
// out, and a board the player could pay read as a locked one. Each stays whole, its plate and its price.
TEST_F(ClearOfTagsTest, CrowdedTagsStayWhole) {
    MainCamera();
    std::vector<std::unique_ptr<Board>> boards;
    for (const Vec3& at : {Vec3(0, 0, 0), Vec3(1.2f, 0, 0.6f), Vec3(-1.2f, 0, 0.6f), Vec3(0, 0, 1.2f),
                           Vec3(0.6f, 0, 1.8f), Vec3(-0.6f, 0, 2.4f)}) {
        boards.push_back(std::make_unique<Board>(at + Vec3(0, 0, kDistance)));
        boards.back()->board->AddChild("Pad").Add<PadOnOffer>();
    }
    Run(1);
    int crowded = 0;
    for (const auto& board : boards) {
        const auto& tag = *board->volume->Get<PriceTagMotion>();
        crowded += tag.IsCrowded() ? 1 : 0;
        EXPECT_EQ(board->canvas->Get<CanvasGroup>()->alpha, 1) << (tag.IsCrowded() ? "crowded" : "placed by its pad");
        EXPECT_EQ(DrawnOpacity(*board->canvas, PriceTagMotion::kPrice), 1);
    }
    EXPECT_GT(crowded, 0) << "some find no place by their pads";
    for (const auto& board : boards)
        board->Destroy();
}

// The avatar stands on a board just in front of another: its tag, lifted over the avatar's head, stays there, and the
// other board's tag stands aside, neither over the lifted one nor over the avatar. While it glides aside, and for as
// long as she stands there, the tag of the board she pays into is drawn over it: on the first nest's pad the land
// board's "200" beside it half covered the price counting down.
TEST_F(ClearOfTagsTest, ATagLiftedOverTheAvatarStaysAndTheOthersStandBesideIt) {
    MainCamera();
    const Vec3 feet{0, -3, kDistance};
    Board stoodOn(feet);
    Board behind(feet + Vec3(0.3f, 3.5f, 1)); // its tag rests where the other is lifted to
    Object& avatar = Avatar(feet);
    Run(0.5);
    Collider& collider = avatar.Add<Collider>(BoxShape{Vec3(0.5f)}, Vec3(0), Collider::Kind::Trigger);
    const auto order = [](const Board& board) { return board.canvas->Get<WorldCanvas>()->sortingOrder; };
    EXPECT_EQ(order(stoodOn), order(behind));
    stoodOn.volume->Get<PriceTagMotion>()->OnTriggerEnter(collider);
    Step();
    EXPECT_GT(order(stoodOn), order(behind)) << "drawn over the other";
    Run(1);
    EXPECT_GT(order(stoodOn), order(behind));
    const Rect lifted = Drawn(*stoodOn.canvas);
    const Rect liftedResting = RestingOnScreen(*Camera::Main(), *stoodOn.canvas).value();
    ASSERT_TRUE(Overlap(liftedResting, RestingOnScreen(*Camera::Main(), *behind.canvas).value()));
    EXPECT_LT(glm::distance(lifted.Center(), liftedResting.Center()), 1) << "it stays over the head";
    const Rect aside = Drawn(*behind.canvas);
    EXPECT_FALSE(Overlap(aside, lifted));
    EXPECT_FALSE(Overlap(aside, Figure()));
    EXPECT_LT(aside.min.y, lifted.max.y) << "beside it, not stacked on it";
    stoodOn.volume->Get<PriceTagMotion>()->OnTriggerExit(collider);
    Step();
    EXPECT_EQ(order(stoodOn), order(behind)) << "once she has stepped off";
}

// By the burger stand she paid into a board between two others. The tag of the one beside her, its corner just below
// the price over her head, was kept off her by that price's width and the gap between tags besides, leant on into the
// shadow of the tag by the screen's edge, and glided after the price at each figure that it lost as it counted down,
// while she stood still.
TEST_F(ClearOfTagsTest, TheTagsBesideHerRestWhileThePriceOverHerHeadCountsDown) {
    const Camera& camera = MainCamera();
    const float pixels = ScreenCanvas::PixelsPerUnit();
    const Vec3 feet{0, -3, kDistance};
    Board paying(feet);
    paying.board->AddChild("Pad").Add<PadOnOffer>();
    // Its corner below and beside the price over her head, nearer it than tags stand apart.
    Board beside(feet + Vec3(-4.97f, 0.53f, 0), {138, 64});
    // Held where it rests: its pad lies past the screen's edge, and over it stands what it would lean far up off.
    Board byTheEdge(feet + Vec3(-10.17f, 3.15f, 0), {128, 64});
    byTheEdge.board->AddChild("Pad").SetLocalPosition({-3.2f, 0, 0}).Add<PadOnOffer>();
    Object& over = Object::Create("Mark").SetPosition(byTheEdge.board->Position() + Vec3(2.83f, 4.26f, 0));
    over.Add<KeptFromTags>().sign = Sign(over, {90, 88}, 0);
    Object& avatar = Avatar(feet);
    Collider& collider = avatar.Add<Collider>(BoxShape{Vec3(0.5f)}, Vec3(0), Collider::Kind::Trigger);
    paying.volume->Get<PriceTagMotion>()->OnTriggerEnter(collider);
    Run(1);
    const auto shifts = [&] { return OffRest(camera, {&beside, &byTheEdge}); };
    const std::vector<Vec2> before = shifts();
    // Apart from both, farther than the soft shadow under a tag reaches.
    const auto isApart = [&](const Board& other) {
        constexpr float kShadow = 6;
        return !Overlap(Drawn(*beside.canvas).Expanded(kShadow * pixels),
                        Drawn(*other.canvas).Expanded(kShadow * pixels));
    };
    for (float width = kTag.x; width >= 120; width -= 5) {
        SCOPED_TRACE(testing::Message() << "the price over her " << width << " wide");
        Widget::Of(*paying.canvas).SetSize({width, kTag.y});
        Run(0.25);
        for (std::size_t each = 0; each < before.size(); ++each)
            EXPECT_LT(glm::distance(shifts()[each], before[each]), 1) << "tag " << each;
        EXPECT_TRUE(isApart(paying));
        EXPECT_TRUE(isApart(byTheEdge));
    }
}

// By the gate, a board's tag crowded off its pad stood over the pad of the locked board beside it, where it read as
// the price of what that board opens. A locked board's pad is kept off as one on offer is.
TEST_F(ClearOfTagsTest, ATagKeepsOffALockedBoardsPadAsOffAPadOnOffer) {
    Camera& camera = MainCamera();
    camera.GetObject().SetRotation(Euler(45, 0, 0)); // looking down on the pads, as the park's camera does
    const Vec3 ground = camera.GetObject().Forward() * kDistance;
    Board paying(ground);
    Object& locked = Object::Create("LockedBoard").SetPosition(ground + Vec3(0, 0, 3)); // where the tag rests
    locked.AddChild("LockedPad").Add<LockedPad>().halfWidth = 1.6f;
    Run(1);
    Rect pad{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        const Vec2 point(
            camera.WorldToScreen(locked.Position() + kUp * PadOnOffer::kTop + Vec3(corner.x, 0, corner.y) * 1.6f));
        pad = {glm::min(pad.min, point), glm::max(pad.max, point)};
    }
    ASSERT_TRUE(Overlap(RestingOnScreen(camera, *paying.canvas).value(), pad));
    EXPECT_FALSE(Overlap(Drawn(*paying.canvas).Expanded(-1), pad));
}

// Beside the main gate a locked board's "Lv2" rested over the orange beast's head and, thinned out over the avatar
// beside it, read as stuck inside the head. A tag keeps off a statue's head, locked or on offer, and still by its pad.
TEST_F(ClearOfTagsTest, ATagKeepsOffAStatuesHead) {
    Camera& camera = MainCamera();
    camera.GetObject().SetRotation(Euler(45, 0, 0));
    const Vec3 ground = camera.GetObject().Forward() * kDistance;
    for (const bool isLocked : {true, false}) {
        SCOPED_TRACE(isLocked ? "locked" : "on offer");
        Board board(ground);
        Object& pad = board.board->AddChild("Pad");
        if (isLocked)
            pad.Add<LockedPad>();
        else
            pad.Add<PadOnOffer>();
        // Hanging over where the tag rests, towards one end of it.
        Object& head = Object::Create("Head").SetPosition(ground + Vec3(0.9f, 2.2f, 0));
        head.Add<StatueHead>().reach = Vec3(1.1f);
        Run(1);
        const Rect drawnHead = head.Get<StatueHead>()->OnScreen(camera).value();
        ASSERT_TRUE(Overlap(RestingOnScreen(camera, *board.canvas).value(), drawnHead));
        const Rect drawn = Drawn(*board.canvas);
        EXPECT_FALSE(Overlap(drawn.Expanded(-1), drawnHead));
        EXPECT_LT(glm::distance(drawn.Center(), RestingOnScreen(camera, *board.canvas)->Center()), drawn.Size().x)
            << "still by its pad";
        head.Destroy();
        board.Destroy();
        Run(0.05);
    }
}

// The tag of the pad that the guide's arrow points at sat down over that pad where a neighbour's tag, resting over it
// from above, made it give way downwards, and the place the player was sent to lay half under its price. It stands off
// the pad, and the neighbour gives way.
TEST_F(ClearOfTagsTest, TheTagOfThePadThatTheGuidePointsAtStandsOffIt) {
    Camera& camera = MainCamera();
    camera.GetObject().SetRotation(Euler(45, 0, 0));
    const Vec3 ground = camera.GetObject().Forward() * kDistance;
    Object& guide = Object::Create("Guide").SetTag(TWGame::TWConstant::ARROW_GUIDER_TAG);
    auto& arrow = guide.Add<TWGame::ArrowGuiderPresenter>();
    arrow.arrow = guide.AddChild("Arrow");
    arrow.arrowGuiderCollider = guide.AddChild("Collider");
    const auto area = [](const Rect& a, const Rect& b) {
        const Rect both = a.Intersection(b);
        return both.IsEmpty() ? 0.0f : both.Size().x * both.Size().y;
    };
    const auto gap = [](const Rect& a, const Rect& b) {
        return glm::length(glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0)));
    };
    for (const bool isGoal : {false, true}) {
        SCOPED_TRACE(isGoal ? "the guide points at its pad" : "the guide points nowhere");
        Board goal(ground);
        goal.board->AddChild("Pad").Add<PadOnOffer>();
        Board neighbour(ground + Vec3(2.5f, 0, 1.8f)); // north-east of it, its tag over the top of the goal's
        neighbour.board->AddChild("Pad").Add<PadOnOffer>();
        if (isGoal)
            arrow.Show(ground);
        else
            arrow.TryDismiss();
        Run(1);
        const Rect pad = PadsOnScreen(camera).at(0);
        const Rect drawn = Drawn(*goal.canvas);
        if (isGoal) {
            EXPECT_LE(area(drawn, pad), 1) << "off the pad she is sent to";
            EXPECT_LT(gap(drawn, pad), drawn.Size().y) << "and by it";
            EXPECT_LE(area(drawn, Drawn(*neighbour.canvas)), 1);
        } else {
            EXPECT_GT(area(drawn, pad), 0.1f * pad.Size().x * pad.Size().y) << "where it gave way down over its pad";
        }
        goal.Destroy();
        neighbour.Destroy();
        Run(0.05);
    }
}

// Where the HUD or a third tag holds one of two that overlap, halving is not enough: boards by the top of the screen
// slide their tags out from under the counters to one place, and three stacked there, the middle one pulled both ways.
TEST(TagsLeanApartTest, AnyNumberOfTagsKeepApartAndOutFromUnderTheHud) {
    const Rect screen{{0, 0}, {750, 1334}};
    const Rect counter{{20, 1180}, {250, 1240}};
    const auto tag = [](float x, float top) { return Rect{{x - 75, top - 64}, {x + 75, top}}; };
    struct Case {
        const char* what;
        std::vector<Rect> tags;
    };
    const Case cases[] = {
        {"three slid to one place under a counter", {tag(140, 1170), tag(142, 1168), tag(138, 1166)}},
        {"the upper of two rests just under the counter", {tag(140, 1170), tag(150, 1140)}},
        {"four in the open", {tag(400, 600), tag(420, 610), tag(380, 590), tag(410, 580)}},
        {"one wedged between two", {tag(400, 600), tag(400, 650), tag(400, 550)}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<Vec2> places;
        for (std::size_t i = 0; i < each.tags.size(); ++i)
            places.emplace_back(static_cast<float>(i), 0);
        const std::vector<Vec2> leans = LeansApart(each.tags, places, std::array{counter}, screen);
        ASSERT_EQ(leans.size(), each.tags.size());
        std::vector<Rect> placed;
        for (std::size_t i = 0; i < leans.size(); ++i)
            placed.push_back({each.tags[i].min + leans[i], each.tags[i].max + leans[i]});
        for (std::size_t one = 0; one < placed.size(); ++one) {
            EXPECT_FALSE(Overlap(placed[one], counter)) << one;
            EXPECT_EQ(placed[one].Intersection(screen), placed[one]) << one;
            EXPECT_LT(glm::length(leans[one]), 2.5f * 64) << one << " stays by its board";
            for (std::size_t other = one + 1; other < placed.size(); ++other)
                EXPECT_FALSE(Overlap(placed[one].Expanded(-1), placed[other])) << one << " and " << other;
        }
    }
}

// A board just south of another hangs its tag over that one's pad, and a board by what can be dug over the mound and
// its ring: each tag leans off what it covers, as it does off the other tags, but never down over its own pad. A tag
// over only its own pad stays where it is. One whose short way off a mark would bring it onto another goes on past
// that one the same way, rather than the long way round.
TEST(TagsLeanApartTest, TagsLeanOffOtherPadsAndWhatCanBeDugButNotOffTheirOwn) {
    const Rect screen{{0, 0}, {750, 1334}};
    const Rect counter{{20, 1180}, {250, 1240}};
    const auto tag = [](float x, float top) { return Rect{{x - 75, top - 64}, {x + 75, top}}; };
    const auto pad = [](float x, float top) { return Rect{{x - 50, top - 60}, {x + 50, top}}; };
    struct Case {
        const char* what;
        std::vector<Rect> tags;
        std::vector<TagMark> marks;
        bool staysPut = false;
        float farthest = 230; ///< that any tag leans
    };
    const Case cases[] = {
        {"the south board's tag over the north board's pad",
         {tag(400, 770), tag(400, 688)},
         {{pad(400, 700), 0}, {pad(400, 568), 1}}},
        {"the same under a counter", {tag(140, 1170), tag(140, 1088)}, {{pad(140, 1100), 0}, {pad(140, 968), 1}}},
        {"a tag over a mound and its ring", {tag(400, 700)}, {{pad(400, 580), 0}, {{{390, 560}, {470, 720}}}}},
        {"a tag on its own pad", {tag(400, 700)}, {{pad(400, 660), 0}}, true},
        // The column over the avatar, standing on the next board, takes the tag's right edge, and the guide's pointer
        // stands just left of that column, over more of the tag.
        {"a tag by the column over the avatar and the guide's pointer",
         {tag(175, 825)},
         {{pad(175, 753), 0}, {{{230, 636}, {425, 1068}}}, {{{208, 744}, {325, 867}}}},
         false,
         50},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<Vec2> places;
        for (std::size_t i = 0; i < each.tags.size(); ++i)
            places.emplace_back(0, -static_cast<float>(i)); // each south of the one before
        const std::vector<Vec2> leans = LeansApart(each.tags, places, std::array{counter}, screen, each.marks);
        ASSERT_EQ(leans.size(), each.tags.size());
        for (std::size_t one = 0; one < leans.size(); ++one) {
            const Rect placed{each.tags[one].min + leans[one], each.tags[one].max + leans[one]};
            if (each.staysPut)
                EXPECT_EQ(leans[one], Vec2(0));
            EXPECT_GE(leans[one].y, -1) << one << " not down over its own pad";
            EXPECT_LE(glm::length(leans[one]), each.farthest) << one;
            EXPECT_FALSE(Overlap(placed, counter)) << one;
            for (const TagMark& mark : each.marks) {
                if (mark.owner != static_cast<std::ptrdiff_t>(one))
                    EXPECT_FALSE(Overlap(placed.Expanded(-1), mark.rect)) << one;
            }
            for (std::size_t other = one + 1; other < leans.size(); ++other) {
                const Rect theirs{each.tags[other].min + leans[other], each.tags[other].max + leans[other]};
                EXPECT_FALSE(Overlap(placed.Expanded(-1), theirs)) << one << " and " << other;
            }
        }
    }
}

// A locked board's "Lv6" by the screen's edge slid in from it onto the juice bar's roof giant beside it, and was held
// there, leaning off nothing. Slid in from the edge, a tag keeps off a giant as it does off the HUD; one that rests
// wholly on the screen over a giant does not slide: leaning takes it off.
TEST(TagsLeanApartTest, ATagSlidInFromTheEdgeKeepsOffARoofGiant) {
    const Rect screen{{0, 0}, {750, 1334}};
    const Rect giant{{520, 640}, {620, 840}};
    const std::array marks{giant.Expanded(4)}; // as the giant is among what it keeps off
    struct Case {
        const char* what;
        Rect tag;
        bool slides;
    };
    const Case cases[] = {
        {"cut by the edge, the giant where it would slide in", {{640, 700}, {790, 764}}, true},
        {"wholly on the screen, over the giant", {{560, 700}, {710, 764}}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const Vec2 slide = ClearSlide(each.tag, {}, screen, {0, 0}, marks, std::array{giant});
        if (!each.slides) {
            EXPECT_EQ(slide, Vec2(0));
            continue;
        }
        const Rect placed{each.tag.min + slide, each.tag.max + slide};
        EXPECT_FALSE(Overlap(placed.Expanded(-0.5f), giant));
        EXPECT_EQ(placed.Intersection(screen), placed) << "it is still cut by the edge";
    }
}

// Zoomed out, boards in the top-left corner hang their tags under the level gauge and the visitor counter, beside one
// another. A tag slides out from under them the way that leaves it off a neighbour's pad, where there is one clear of
// the HUD, not the way it slid before the camera moved, which then had it lean far aside past that pad. A tag clear of
// the HUD does not slide off a pad at all: leaning does that, where the other tags are known.
TEST(TagsLeanApartTest, ATagSlidOutFromUnderTheHudKeepsOffANeighboursPad) {
    const Rect screen{{0, 0}, {750, 1334}};
    const std::array kept{Rect{{2, 1216}, {232, 1328}}, Rect{{14, 1144}, {180, 1234}}, Rect{{224, 1227}, {492, 1317}}};
    struct Case {
        const char* what;
        Rect tag;
        Vec2 now;
        Rect pad; ///< a neighbour's
        bool slides;
    };
    const Case cases[] = {
        {"under the visitor counter, slid right before",
         {{92, 1171}, {188, 1214}},
         {88, -36},
         {{198, 1123}, {271, 1157}},
         true},
        {"clear of the HUD, over a neighbour's pad",
         {{173, 1041}, {281, 1091}},
         {0, 33},
         {{187, 1032}, {267, 1071}},
         false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const Vec2 slide = ClearSlide(each.tag, kept, screen, each.now, std::array{each.pad});
        const Rect placed{each.tag.min + slide, each.tag.max + slide};
        if (!each.slides) {
            EXPECT_EQ(slide, Vec2(0));
            continue;
        }
        EXPECT_FALSE(Overlap(placed, each.pad));
        EXPECT_LT(glm::length(slide), 100);
        for (const Rect& hud : kept)
            EXPECT_FALSE(Overlap(placed.Expanded(-0.5f), hud));
    }
}

// Slid down below its own pad and the level gauge, a tag that would cover its neighbour's pad beside it leans down off
// that pad, a few units, rather than far aside past the neighbour's pad and tag, where it reads as theirs.
TEST(TagsLeanApartTest, ATagSlidBelowItsPadLeansDownOffANeighboursPad) {
    const Rect screen{{0, 0}, {750, 1334}};
    const std::array kept{Rect{{2, 1216}, {232, 1328}}, Rect{{14, 1144}, {180, 1234}}, Rect{{224, 1227}, {492, 1317}}};
    const std::array tags{Rect{{180, 1164}, {268, 1204}}, Rect{{232, 1188}, {317, 1228}}};
    const std::array places{Vec2(-11.2f, 51.3f), Vec2(-6.4f, 51.5f)};
    const Rect neighboursPad{{227, 1204}, {286, 1225}};
    const std::array marks{TagMark{{{142, 1203}, {203, 1224}}, 0}, TagMark{neighboursPad, 1},
                           TagMark{{{268, 1046}, {331, 1116}}, 1}}; // the guide's pointer at the neighbour's board
    const std::vector<Vec2> leans = LeansApart(tags, places, kept, screen, marks);
    ASSERT_EQ(leans.size(), 2U);
    std::vector<Rect> placed;
    for (std::size_t i = 0; i < 2; ++i)
        placed.push_back({tags[i].min + leans[i], tags[i].max + leans[i]});
    EXPECT_LT(glm::length(leans[0]), 40) << "by its own pad";
    EXPECT_FALSE(Overlap(placed[0].Expanded(-1), neighboursPad));
    EXPECT_FALSE(Overlap(placed[0].Expanded(-1), placed[1]));
    EXPECT_LT(placed[0].Center().x, placed[1].Center().x) << "not past its neighbour";
    for (const Rect& rect : placed) {
        for (const Rect& hud : kept)
            EXPECT_FALSE(Overlap(rect.Expanded(-1), hud));
    }
}

/// Whether `rect` lies across the way from the middle of `from` to the middle of `to`.
bool Between(const Rect& from, const Rect& to, const Rect& rect) {
    constexpr int kSamples = 24;
    for (int sample = 1; sample < kSamples; ++sample) {
        if (rect.Expanded(-1).Contains(glm::mix(from.Center(), to.Center(), static_cast<float>(sample) / kSamples)))
            return true;
    }
    return false;
}

// As the park draws them, in canvas units. A shop's next stage is sold on a pad just in front of its doorstep, whose
// tag rests over the doorstep: it leans beside it, not up over the shop with its tail on the doorstep, where it reads
// as the doorstep's price. A board just south of another, with a shop's roof giant beside it and a side tab on the
// other side, leans its tag off the giant too. Two tags slid out from under the counters to one place stand side by
// side, not one hung under the other with its tail up through it. And the same tags lean the same whatever order they
// come in, as boards that appeared in play and the same boards after a reload.
TEST(TagsLeanApartTest, TagsKeepOffDoorstepsAndGiantsAndOutOfOneAnothersWay) {
    const Rect screen{{0, 0}, {750, 1334}};
    const Rect sideTab{{656, 910}, {750, 1004}};
    const std::vector<Rect> counters{
        {{3, 1216}, {232, 1328}}, {{225, 1228}, {492, 1317}}, {{14, 1123}, {180, 1213}}, {{160, 1123}, {284, 1213}}};
    struct Case {
        const char* what;
        std::vector<Rect> tags;
        std::vector<Vec2> places;
        std::vector<TagMark> marks; ///< each tag's own pad first
        std::vector<Rect> kept;
        std::vector<Rect> keptOff; ///< marks that no tag may cover, nor stand above between it and its pad
    };
    const Rect doorstep{{503, 629}, {592, 686}};
    const Rect giant{{422, 889}, {521, 988}};
    const Rect relic{{235, 1072}, {325, 1222}};
    const Case cases[] = {
        {"a shop's next stage, its pad before the doorstep",
         {{{485, 615}, {640, 688}}},
         {{37.8f, 16}},
         {{{{504, 538}, {614, 607}}, 0}, {doorstep}, {{{518, 836}, {578, 939}}}},
         {sideTab},
         {doorstep}},
        {"a board south of another, by a roof giant and a side tab",
         {{{467, 985}, {581, 1038}}, {{453, 1036}, {561, 1086}}},
         {{-9.8f, 50}, {-13.6f, 58.5f}},
         {{{{482, 935}, {563, 972}}, 0}, {{{468, 988}, {544, 1022}}, 1}, {giant}},
         {sideTab},
         {giant}},
        {"three slid out from under the counters",
         {{{147, 1086}, {229, 1124}}, {{146, 1085}, {229, 1124}}, {{10, 1088}, {88, 1124}}},
         {{-13.6f, 58.5f}, {-9.8f, 53.3f}, {-17.8f, 61.3f}},
         {{{{161, 1245}, {218, 1264}}, 0}, {{{160, 1214}, {220, 1235}}, 1}, {{{14, 1283}, {74, 1300}}, 2}, {relic}},
         counters,
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const std::vector<Vec2> leans = LeansApart(each.tags, each.places, each.kept, screen, each.marks);
        ASSERT_EQ(leans.size(), each.tags.size());
        std::vector<Rect> placed;
        for (std::size_t i = 0; i < leans.size(); ++i)
            placed.push_back({each.tags[i].min + leans[i], each.tags[i].max + leans[i]});
        for (std::size_t one = 0; one < placed.size(); ++one) {
            const Rect& ownPad = each.marks[one].rect;
            EXPECT_LE(glm::length(leans[one]), 230) << one;
            for (const Rect& rect : each.kept)
                EXPECT_FALSE(Overlap(placed[one].Expanded(-1), rect)) << one;
            for (const Rect& mark : each.keptOff) {
                EXPECT_FALSE(Overlap(placed[one].Expanded(-1), mark)) << one;
                EXPECT_FALSE(Between(placed[one], ownPad, mark)) << one << " stands beyond it from its pad";
            }
            for (std::size_t other = 0; other < placed.size(); ++other) {
                if (other == one)
                    continue;
                EXPECT_FALSE(Overlap(placed[one].Expanded(-1), placed[other])) << one << " and " << other;
                EXPECT_FALSE(Between(placed[one], ownPad, placed[other]))
                    << other << " between " << one << " and its pad";
            }
        }
        // Backwards, each tag and its own pad, the same.
        std::vector<Rect> tags(each.tags.rbegin(), each.tags.rend());
        std::vector<Vec2> places(each.places.rbegin(), each.places.rend());
        std::vector<TagMark> marks = each.marks;
        for (TagMark& mark : marks)
            mark.owner = mark.owner < 0 ? -1 : std::ssize(tags) - 1 - mark.owner;
        const std::vector<Vec2> backwards = LeansApart(tags, places, each.kept, screen, marks);
        for (std::size_t i = 0; i < leans.size(); ++i)
            EXPECT_EQ(backwards[leans.size() - 1 - i], leans[i]) << i;
    }
}

// As a new player met it, in canvas units: by the screen's edge, an ice cream stand's next stage rests over the
// doorstep beside its pad, and a mound lies beyond the doorstep on the other side. Leaning off the doorstep towards the
// edge, the edge held it back over the doorstep; leaning the other way, it came onto the mound and off it back again.
// As the camera panned, it stood over the doorstep on one frame and beside its pad on the next, and glided across the
// doorstep each time. It stands clear of the doorstep, on the same side on every frame.
TEST(TagsLeanApartTest, ATagThatTheEdgeHoldsOverADoorstepStandsClearOfItOnOneSide) {
    const Rect screen{{0, 0}, {750.4f, 1334}};
    const Rect counter{{626.4f, 890}, {770.4f, 1036}};
    const Rect mound{{340.7f, 662.9f}, {399.2f, 783.8f}};
    const auto moved = [](const Rect& rect, float x) { return Rect{rect.min + Vec2(x, 0), rect.max + Vec2(x, 0)}; };
    std::optional<bool> isLeft;
    for (float pan = 40.5f; pan > -30; pan -= 13.5f) {
        SCOPED_TRACE(testing::Message() << "panned by " << pan);
        const Rect tag = moved({{515, 663.7f}, {664.8f, 733.4f}}, pan);
        const Rect doorstep = moved({{529.9f, 673.7f}, {617, 727.3f}}, pan);
        const std::vector<TagMark> marks{
            {moved({{532.9f, 589.6f}, {640.1f, 654.3f}}, pan), 0, true, true}, // its own pad, below it
            {doorstep},
            {moved({{548.3f, 875.8f}, {595.7f, 956.2f}}, pan)}, // the shop's sign
            {mound},
        };
        const std::vector<Rect> tags{tag};
        const std::vector<Vec2> places{Vec2(0)};
        const std::vector<Rect> kept{counter};
        const Vec2 lean = LeansApart(tags, places, kept, screen, marks).at(0);
        const Rect placed = moved({tag.min + Vec2(0, lean.y), tag.max + Vec2(0, lean.y)}, lean.x);
        EXPECT_FALSE(Overlap(placed.Expanded(-1), doorstep)) << "over the doorstep, leaning " << lean.x;
        if (!isLeft)
            isLeft = lean.x < 0;
        EXPECT_EQ(lean.x < 0, *isLeft) << "swung to the other side, leaning " << lean.x;
    }
}

/// How far apart two rects are, 0 where they touch or overlap.
float Gap(const Rect& a, const Rect& b) {
    return glm::length(glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0)));
}

// As a new player met them, in canvas units. However far a tag leans off what it must not cover, it reads as its own
// pad's price: nearer that pad than any other, and over it or beside it at its height, not off by a corner.
TEST(TagsLeanApartTest, ATagStaysNearerItsOwnPadThanAnyOtherAndTouchesIt) {
    const Rect screen{{0, 0}, {750, 1334}};
    const Rect sideTab{{653, 917}, {750, 1007}};
    struct Case {
        const char* what;
        std::vector<Rect> tags;
        std::vector<TagMark> marks; ///< each tag's own pad first, then what they keep off
    };
    const Case cases[] = {
        // Its tag rests over the doorstep, and leaning left off it, left it off by a corner, beside the avatar.
        {"a shop's next stage, its pad before the doorstep, the avatar beside it",
         {{{551, 715}, {690, 771}}},
         {{{{572, 639}, {669, 697}}, 0, true, true},
          {{{569, 719}, {646, 771}}},
          {{{344, 653}, {417, 771}}, -1, false}}},
        // The board's tag rests over the pad just north of it, whose tag leans up and left off the side tab: leaning
        // left off that pad, it stood nearer that pad than its own.
        {"a board just south of a hammer pad, by a side tab",
         {{{600, 875}, {721, 926}}, {{511, 937}, {632, 989}}},
         {{{{618, 817}, {701, 858}}, 0, true, true}, {{{594, 879}, {681, 921}}, 1, true, true}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<Vec2> places;
        for (std::size_t i = 0; i < each.tags.size(); ++i)
            places.emplace_back(0, -static_cast<float>(i));
        const std::vector<Vec2> leans = LeansApart(each.tags, places, std::array{sideTab}, screen, each.marks);
        ASSERT_EQ(leans.size(), each.tags.size());
        for (std::size_t one = 0; one < leans.size(); ++one) {
            const Rect placed{each.tags[one].min + leans[one], each.tags[one].max + leans[one]};
            const Rect& ownPad = each.marks[one].rect;
            const Vec2 shared = glm::min(placed.max, ownPad.max) - glm::max(placed.min, ownPad.min);
            EXPECT_TRUE(shared.x > 0 || shared.y > 0) << one << " over or beside its pad, not off by a corner";
            EXPECT_LT(Gap(placed, ownPad), 30) << one << " touches its pad";
            EXPECT_FALSE(Overlap(placed.Expanded(-1), sideTab)) << one;
            for (std::size_t other = 0; other < each.marks.size(); ++other) {
                if (each.marks[other].owner == static_cast<std::ptrdiff_t>(one))
                    continue;
                EXPECT_FALSE(Overlap(placed.Expanded(-1), each.marks[other].rect)) << one << " off mark " << other;
                if (each.marks[other].isPad)
                    EXPECT_LT(Gap(placed, ownPad), Gap(placed, each.marks[other].rect)) << one << " nearer its own pad";
            }
            for (std::size_t other = one + 1; other < leans.size(); ++other) {
                const Rect theirs{each.tags[other].min + leans[other], each.tags[other].max + leans[other]};
                EXPECT_FALSE(Overlap(placed.Expanded(-1), theirs)) << one << " and " << other;
            }
        }
    }
}

// While the avatar pays a board, its falling price stands over the avatar's head, where it reads as the price of the
// pad that the avatar stands on; but with a hammer pad just north of that pad, the price stood over the hammer pad and
// read as its. It then stands beside the avatar, by its own pad.
TEST(TagsLeanApartTest, ATagLiftedOverTheAvatarStandsBesideItWhereAnotherPadLiesNearer) {
    const Rect screen{{0, 0}, {750, 1334}};
    const Rect pad{{333, 725}, {417, 767}};
    const Rect figure{{340, 653}, {414, 778}};
    const Rect lifted{{306, 868}, {444, 931}}; // over the avatar's head
    const Rect own{glm::min(pad.min, figure.min), glm::max(pad.max, figure.max)};
    struct Case {
        const char* what;
        std::vector<Rect> otherPads;
        bool staysOverTheHead;
    };
    const Case cases[] = {
        {"no pad near", {}, true},
        {"a pad just east", {{{500, 725}, {584, 767}}}, true},
        {"a hammer pad just north", {{{322, 789}, {406, 840}}}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<Rect> kept{figure};
        for (const Rect& other : each.otherPads)
            kept.push_back(other.Expanded(4));
        const Vec2 lean = ByOwnPad(lifted, Vec2(0), own, each.otherPads, {}, kept, screen);
        if (each.staysOverTheHead) {
            EXPECT_EQ(lean, Vec2(0));
            continue;
        }
        const Rect placed{lifted.min + lean, lifted.max + lean};
        EXPECT_FALSE(Overlap(placed, figure)) << "beside the avatar";
        EXPECT_LT(Gap(placed, own), 10) << "by its own pad";
        for (const Rect& other : each.otherPads)
            EXPECT_LT(Gap(placed, own), Gap(placed, other)) << "nearer its own pad";
    }
}

// In Russian, crowded by two lock tags and one lifted over the avatar, the "150" tag floated over the sea far above its
// pad; by the burger stand, a tag whose pad lies behind the roof giant stood over the giant, and then thinned out
// there, so that a board the player could pay read as a locked one. A tag leans only as far as it still stands plainly
// by its pad; where it cannot, or must stand over a giant or lay its tail across one, it stays whole, where it rests or
// stacked straight above its own pad over what stands there, whichever covers less. In canvas units, as the park drew
// them.
TEST(TagsLeanApartTest, ATagStaysPlainlyByItsPadAndWholeWhereItCannot) {
    const Rect rest{{300, 600}, {420, 650}};
    const Rect own{{320, 540}, {400, 580}};          // its pad, just below it
    const Rect giantBetween{{340, 582}, {380, 596}}; // as its pad lies behind a roof giant
    const Rect giantOver{{330, 590}, {390, 640}};    // as the burger stands over the pad behind it
    const Rect giantAside{{500, 560}, {600, 700}};
    const Rect tagBetween{{310, 582}, {410, 598}};
    const Rect counters{{0, 660}, {750, 900}};
    struct Case {
        const char* what;
        Vec2 lean;
        std::vector<Rect> giants;
        std::vector<Rect> tags;
        std::vector<Rect> kept;
        Vec2 placed;
        bool isCrowded;
    };
    const Case cases[] = {
        {"at rest", {0, 0}, {}, {}, {}, {0, 0}, false},
        {"aside, still by its pad", {-100, 20}, {}, {}, {}, {-100, 20}, false},
        {"floating far up", {0, 280}, {}, {}, {}, {0, 0}, true},
        {"far to a side", {-260, 0}, {}, {}, {}, {0, 0}, true},
        {"with a giant aside", {0, 0}, {giantAside}, {}, {}, {0, 0}, false},
        {"onto a giant", {120, 0}, {giantAside}, {}, {}, {0, 0}, true},
        {"its tail across a giant", {0, 0}, {giantBetween}, {}, {}, {0, 0}, true},
        {"its tail through a tag: down over its pad", {0, 0}, {}, {tagBetween}, {}, {0, -86}, true},
        {"behind a giant, stacked over it", {0, 0}, {giantOver}, {}, {}, {0, 44}, true},
        {"behind a giant, the stack under the counters", {0, 0}, {giantOver}, {}, {counters}, {0, 0}, true},
        {"a tag beside it", {0, 0}, {}, {{{430, 600}, {550, 650}}}, {}, {0, 0}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const TagPlace place = ByItsPad(rest, each.lean, own, each.giants, each.tags, {}, each.kept);
        EXPECT_EQ(place.lean, each.placed);
        EXPECT_EQ(place.isCrowded, each.isCrowded);
    }
    EXPECT_EQ(ByItsPad(rest, {0, 280}, std::nullopt, {}).lean, Vec2(0, 280)) << "its pad out of sight";

    // A wide "990", held by the screen's edge over the doorstep beside its pad, rose its own height off it and was
    // thought to stray: it stood over the doorstep, thinned out and hard to read. How far is far goes by its width.
    const Rect wide{{560, 600}, {727, 663}};
    const Rect widePad{{650, 540}, {730, 580}};
    for (const auto& [lean, isCrowded] : {std::pair{Vec2(0, 76), false}, std::pair{Vec2(0, 140), true}}) {
        SCOPED_TRACE(testing::Message() << "a wide tag up by " << lean.y);
        EXPECT_EQ(ByItsPad(wide, lean, widePad, {}).isCrowded, isCrowded);
    }
}

// By the burger stand a crowded "380" sat down over half of its own pad while the guide's arrow pointed at that pad,
// and the place the player was sent to lay under its price. The tag of the pad that the guide points at stands above it
// or beside it, still by it, and the other tags give way. In canvas units, as the park drew them.
TEST(TagsLeanApartTest, TheTagOfThePadThatTheGuidePointsAtStandsOffThatPad) {
    const Rect screen{{0, 0}, {750, 1334}};
    const auto over = [](const Rect& a, const Rect& b) {
        const Rect both = a.Intersection(b);
        return both.IsEmpty() ? 0.0f : both.Size().x * both.Size().y;
    };
    // The goal's tag rests just above its pad, and a neighbour's overlaps it from above and to the right: parted by
    // half each along the shorter way, the goal's went down over its pad.
    const std::vector<Rect> tags{{{491, 703}, {646, 784}}, {{572, 753}, {727, 832}}};
    const std::vector<Vec2> places{{0, 0}, {1, 1}};
    const Rect goal{{509, 630}, {623, 695}};
    const Rect neighbours{{675, 683}, {793, 744}};
    for (const bool isGoal : {false, true}) {
        SCOPED_TRACE(isGoal ? "the guide points at its pad" : "another pad");
        std::vector<TagMark> marks{{goal, 0, true, true}, {neighbours, 1, true, true}};
        marks[0].isGoal = isGoal;
        const std::vector<Vec2> leans = LeansApart(tags, places, {}, screen, marks);
        const Rect placed{tags[0].min + leans[0], tags[0].max + leans[0]};
        const Rect theirs{tags[1].min + leans[1], tags[1].max + leans[1]};
        if (!isGoal) {
            EXPECT_GT(over(placed, goal), 100) << "where the fault showed: its own pad half hidden";
            continue;
        }
        EXPECT_LE(over(placed, goal), 1) << "off the pad she is sent to";
        EXPECT_LT(Gap(placed, goal), 30) << "still by it";
        EXPECT_LT(Gap(placed, goal), Gap(placed, neighbours));
        EXPECT_FALSE(Overlap(placed.Expanded(-1), theirs));
        EXPECT_LE(over(theirs, goal), 1) << "nor does the neighbour's stand there";
    }
}

// A tag keeps the lean it was given while the camera comes near, but not where that lean has come to leave it worse
// off than the one chosen now. As a drone flew in, two tags slid out from under the counters to one place: the lower
// took a new place under the upper, which held its own, and hung there with its tail up through it. By the screen's
// edge a tag whose slide had changed since kept a lean that left it far below its pad, over the pad beside it. And by
// the burger stand a tag that held its place over its pad, as the giant came up under its tail, still counted as
// placed plainly by its pad. By the harbour bank a tag that held its lean as she walked on to the bank's doorstep was
// cut by the window's right edge, "39" of "390". In canvas units, as the park drew them.
TEST(TagsLeanApartTest, ATagHoldsItsLeanOnlyWhereItIsNoWorseOffThere) {
    const Rect alone{{300, 600}, {420, 650}};
    const Rect below{{320, 540}, {400, 580}}; // its pad
    constexpr TagTaken kHolds{false, false};
    constexpr TagTaken kTakes{true, false};
    struct Case {
        const char* what;
        std::vector<HeldTag> tags;
        std::vector<TagMark> marks;
        std::vector<TagTaken> taken;
    };
    const Case cases[] = {
        {"a little off the lean chosen now", {{alone, {10, 0}, {0, 0}, below}}, {}, {kHolds}},
        {"another tag taking a place under it, its tail up through this one",
         {{{{20, 1067}, {114, 1110}}, {0, 0}, {40, 0}, Rect{{-60, 1130}, {-20, 1150}}},
          {{{10, 1065}, {107, 1110}}, {0, -49}, {0, -49}, Rect{{-49, 1093}, {-9, 1113}}, true}},
         {},
         {kTakes, kTakes}},
        {"far below its pad, its slide changed since",
         {{{{610, 850}, {730, 905}}, {-75, -205}, {0, 0}, Rect{{650, 820}, {720, 855}}}},
         {},
         {kTakes}},
        {"its tail across a roof giant", {{alone, {120, 0}, {0, 0}, below}}, {{{{380, 570}, {420, 590}}}}, {kTakes}},
        {"holding a lean that has come to be crowded, as the one chosen now is",
         {{alone, {0, -31}, {0, -29}, below, false, true, true}},
         {},
         {{false, true}}},
        {"taking one that is not", {{alone, {0, 0}, {0, 0}, below, true, true, false}}, {}, {kTakes}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(TakeChosen(each.tags, {}, each.marks), each.taken);
    }
    const Rect screen{{0, 0}, {750, 1334}};
    const Rect byTheEdge{{600, 900}, {710, 950}};
    const Rect padByTheEdge{{630, 840}, {700, 880}};
    const struct {
        const char* what;
        Vec2 held;
        Vec2 chosen;
        TagTaken taken;
    } edges[] = {
        {"cut by the window's edge", {70, 0}, {0, 0}, kTakes},
        {"a little nearer the edge, still whole", {30, 0}, {0, 0}, kHolds},
        {"cut, where the lean chosen now is cut as much", {70, 0}, {70, 5}, kHolds},
    };
    for (const auto& [what, heldLean, chosenLean, taken] : edges) {
        SCOPED_TRACE(what);
        const std::vector<HeldTag> tags{{byTheEdge, heldLean, chosenLean, padByTheEdge}};
        EXPECT_EQ(TakeChosen(tags, {}, {}, screen), std::vector{taken});
    }
}

// The burger stand's "830" rose off the shop's doorstep, which lies just above its pad, and stood well away from the
// pad with its tail down across the doorstep, where it read as the doorstep's price. A tag whose tail would run across
// a doorstep stands over its own pad or right beside it, as the HUD leaves room: between the buttons in the bottom
// corners, only over it. In canvas units, as the park drew them.
TEST(TagsLeanApartTest, ATagStandsByItsPadRatherThanPointAcrossADoorstep) {
    const Rect screen{{0, 0}, {750, 1334}};
    const Rect own{{330, 60}, {420, 110}};
    const Rect doorstep{{330, 130}, {420, 170}}; // just above the pad
    const Rect rest{{300, 120}, {450, 180}};     // over the doorstep
    const Vec2 offTheDoorstep{0, 58};            // where the passes leave it
    const std::vector<Rect> cornerButtons{{{0, 0}, {290, 200}}, {{460, 0}, {750, 200}}};
    struct Case {
        const char* what;
        std::vector<Rect> kept;
    };
    const Case cases[] = {{"with room beside it", {}}, {"between the corner buttons", cornerButtons}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const std::array clear{doorstep.Expanded(8)};
        const std::array keptOff{doorstep};
        const Vec2 lean = ByOwnPad(rest, offTheDoorstep, own, {}, each.kept, clear, screen, keptOff);
        const Rect placed{rest.min + lean, rest.max + lean};
        EXPECT_LT(Gap(placed, own), 10) << "over or beside its pad";
        EXPECT_FALSE(Overlap(placed, doorstep));
        EXPECT_LT(placed.min.y, doorstep.min.y) << "not above the doorstep, its tail across it";
        for (const Rect& button : each.kept)
            EXPECT_FALSE(Overlap(placed, button));
    }
}

// By the burger stand, a tag that the passes stood just beside a neighbour's pad, level with it, put out its tail from
// its side there, down across that pad's corner to its own pad below: it read as the price of both. Of the places by
// its pad that cover nothing, it takes one whose tail runs clear.
TEST(TagsLeanApartTest, ATagStandsByItsPadRatherThanRunItsTailAcrossAnotherPad) {
    const Rect screen{{0, 0}, {750, 1334}};
    const Rect own{{303, 954}, {377, 990}};
    const Rect neighbours{{297, 1006}, {368, 1039}}; // just above it, the pad of the board behind
    const Rect rest{{284, 1004}, {396, 1061}};       // over the neighbour's pad
    const Vec2 besideIt{88, -24}; // where the passes leave it: 4 off the neighbour's pad, level with it
    const std::array clear{neighbours.Expanded(4)};
    const std::array keptOff{neighbours};
    const Vec2 lean = ByOwnPad(rest, besideIt, own, std::array{neighbours}, {}, clear, screen, keptOff);
    const Rect placed{rest.min + lean, rest.max + lean};
    EXPECT_LT(Gap(placed, own), 10) << "over or beside its pad";
    EXPECT_FALSE(Overlap(placed, neighbours));
    // Its tail leaves the middle of its side that faces its pad, or its foot, and runs to the pad's middle, some 16
    // wide.
    const Vec2 toPad = own.Center() - placed.Center();
    const bool fromSide = std::abs(toPad.x) * placed.Size().y > std::abs(toPad.y) * placed.Size().x;
    const Vec2 root = fromSide ? Vec2(toPad.x < 0 ? placed.min.x : placed.max.x, placed.Center().y)
                               : Vec2(std::clamp(own.Center().x, placed.min.x, placed.max.x), placed.min.y);
    bool isAcross = false;
    for (float along = 0; along <= 1; along += 0.05f)
        isAcross = isAcross || neighbours.Expanded(8).Contains(glm::mix(root, own.Center(), along));
    EXPECT_FALSE(isAcross) << "placed from " << placed.min.x << ", " << placed.min.y;
}

TEST_F(ClearOfTagsTest, ABubbleGlidesOffAPriceTagAndBackOnceItHasGone) {
    MainCamera();
    Object& shop = Object::Create("Shop").SetPosition({0, 0, kDistance});
    Object& bubble = AddBobbingBubble(shop, "coins", Element().Size(80, 80)).SetActive(true);
    Object& drawn = bubble.GetInChildren<WorldCanvas>()->GetObject();
    drawn.Add<Sight>(); // only to measure it by
    Object& tag = Sign(Object::Create("Tag").SetPosition({0.3f, 0.2f, kDistance}), kTag);
    Run(0.05);
    ASSERT_TRUE(Overlap(RestingOnScreen(*Camera::Main(), drawn).value(), Drawn(tag)));
    Run(1);
    EXPECT_FALSE(Overlap(Drawn(drawn), Drawn(tag)));

    tag.Parent()->SetActive(false);
    Run(1);
    EXPECT_LT(glm::distance(Drawn(drawn).Center(), RestingOnScreen(*Camera::Main(), drawn).value().Center()), 1);
}

// The "+count" over collected goods, as over the avatar's head when it has bought something by a row of boards.
TEST_F(ClearOfTagsTest, ACountPopsUpOffAPriceTag) {
    MainCamera();
    auto& collection = AddCollectionAnimation(Object::Create("Avatar").SetPosition({0, 0, kDistance}));
    Object& tip = Ref(collection.countTip)->countTipGO->GetObject();
    tip.Add<Sight>(); // only to measure it by
    Object& tag = Sign(Object::Create("Tag").SetPosition(tip.Position() + Vec3(0.5f, 0.3f, 0)), kTag);
    for (const auto type : {TWGame::CollectionType::Exp, TWGame::CollectionType::Coin}) {
        collection.countTip->ShowCountTip(type, 480);
        Run(0.05);
        ASSERT_TRUE(Overlap(RestingOnScreen(*Camera::Main(), tip).value(), Drawn(tag)));
        Run(0.3);
        ASSERT_GT(tip.LocalScale().x, 0.9f) << "popped up";
        EXPECT_FALSE(Overlap(Drawn(tip), Drawn(tag)));
        Run(1);
    }
}

// The "+167" of a shop's takings, hemmed in between the shop and the land above it, stood over the land's price. Where
// it must cover something, it covers a price last: here the top of the shop, whose giant shows over it.
TEST_F(ClearOfTagsTest, ACountThatMustCoverSomethingCoversAPriceLast) {
    Camera& camera = MainCamera();
    auto& collection = AddCollectionAnimation(Object::Create("Shop").SetPosition({0, 0, kDistance}));
    Object& tip = Ref(collection.countTip)->countTipGO->GetObject();
    collection.countTip->ShowCountTip(TWGame::CollectionType::Coin, 167);
    Run(0.35);
    const Rect free = DrawnOnScreen(camera, tip).value();
    Run(2);
    const float depth = camera.WorldToScreen(tip.Position()).z;
    const auto world = [&](Vec2 pixel) { return camera.ScreenToWorld({pixel, depth}); };
    // A price wider than the screen over its top third, and the shop's top under it, as wide.
    Object& tag =
        Sign(Object::Create("Tag").SetPosition(world({free.Center().x, free.max.y - free.Size().y / 3})), {1600, 1600});
    constexpr float kWide = 100;
    Object& shop = Object::Create("Models").SetPosition(world({free.Center().x, free.min.y}));
    shop.Add<MeshRenderer>(std::make_shared<Mesh>(
        Mesh{.positions = {{-kWide, -2 * kWide, 0}, {kWide, -2 * kWide, 0}, {-kWide, 0, 0}, {kWide, 0, 0}},
             .indices = {0, 1, 2, 2, 1, 3}}));
    tip.Get<ClearOfAvatar>()->building = shop;
    collection.countTip->ShowCountTip(TWGame::CollectionType::Coin, 167);
    Run(0.35);
    ASSERT_GT(tip.LocalScale().x, 0.9f) << "popped up";
    EXPECT_FALSE(Overlap(DrawnOnScreen(camera, tip).value(), Drawn(tag)));
}

// By the Harbour Bank, the "+182" of the burger stand's takings rose over the bank's doorstep mat, where she stands for
// its Collect All. It keeps off a mat that is not its own; over its own, where she stands as it rises, it keeps off
// her.
TEST_F(ClearOfTagsTest, ACountKeepsOffTheDoorstepOfTheBuildingBesideIt) {
    Camera& camera = MainCamera();
    for (const bool isOwn : {false, true}) {
        SCOPED_TRACE(isOwn ? "its own mat" : "the mat of the building beside it");
        Object& shop = Object::Create("Shop").SetPosition({0, 0, kDistance});
        auto& collection = AddCollectionAnimation(shop);
        Object& tip = Ref(collection.countTip)->countTipGO->GetObject();
        collection.countTip->ShowCountTip(TWGame::CollectionType::Coin, 182);
        Run(0.35);
        const Rect free = DrawnOnScreen(camera, tip).value();
        Run(2);
        // A mat facing the camera, behind just where the count rises.
        const Vec3 middle = camera.ScreenToWorld({free.Center(), camera.WorldToScreen(tip.Position()).z + 2});
        constexpr float kHalf = 0.8f;
        Object& mat = (isOwn ? shop.AddChild("Doorstep") : Object::Create("Bank")).SetPosition(middle);
        mat.Add<MeshRenderer>(std::make_shared<Mesh>(
            Mesh{.positions = {{-kHalf, -kHalf, 0}, {kHalf, -kHalf, 0}, {-kHalf, kHalf, 0}, {kHalf, kHalf, 0}},
                 .indices = {0, 1, 2, 2, 1, 3}}));
        mat.Add<DoorstepMat>();
        const Rect doorstep = mat.Add<KeptFromTags>().OnScreen(camera).value();
        ASSERT_TRUE(Overlap(free, doorstep));
        collection.countTip->ShowCountTip(TWGame::CollectionType::Coin, 182);
        Run(0.35);
        ASSERT_GT(tip.LocalScale().x, 0.9f) << "popped up";
        const Rect drawn = DrawnOnScreen(camera, tip).value();
        if (isOwn)
            EXPECT_LT(glm::distance(drawn.Center(), free.Center()), 1) << "it rises where it rose before";
        else
            EXPECT_FALSE(Overlap(drawn, doorstep));
        shop.Destroy();
        if (!isOwn)
            mat.Destroy();
        Run(2.5);
    }
}

// As over a nest's doorstep, where the avatar stands under the coins that it collects, or under those of the
// experience that it gains.
TEST_F(ClearOfTagsTest, ACountPopsUpBesideOrAboveTheAvatarNeverOverIt) {
    MainCamera();
    auto& collection = AddCollectionAnimation(Object::Create("Nest").SetPosition({0, 0, kDistance}));
    Object& tip = Ref(collection.countTip)->countTipGO->GetObject();
    tip.Add<Sight>(); // only to measure it by
    const Vec3 at = tip.Position();
    struct Case {
        const char* what;
        Vec3 feet; // of the avatar, from where the count rests
        bool isTagBeside = false;
    };
    for (const Case& each : {Case{"over its head", {0, -3.5f, 0}}, Case{"over its body", {0.3f, -1.5f, 0}},
                             Case{"over its body, a tag beside it", {0, -1.5f, 0}, true}}) {
        SCOPED_TRACE(each.what);
        Object& avatar = Avatar(at + each.feet);
        Object* tag =
            each.isTagBeside ? &Sign(Object::Create("Tag").SetPosition(at + Vec3(3, -0.5f, 0)), kTag) : nullptr;
        collection.countTip->ShowCountTip(TWGame::CollectionType::Coin, 480);
        Run(0.05);
        ASSERT_TRUE(Overlap(RestingOnScreen(*Camera::Main(), tip).value(), Figure()));
        Run(0.3);
        ASSERT_GT(tip.LocalScale().x, 0.9f) << "popped up";
        const Rect drawn = Drawn(tip);
        EXPECT_FALSE(Overlap(drawn, Figure()));
        EXPECT_GT(drawn.min.y, Figure().min.y) << "not down by its feet";
        if (tag)
            EXPECT_FALSE(Overlap(drawn, Drawn(*tag)));
        Run(1);
        avatar.Destroy();
        if (tag)
            tag->Parent()->Destroy();
        Run(0.05);
    }
}

// By the nest's pad a bubble stood over the avatar's head and shoulders, thinned out but drawn over her: it moves a
// short way off her figure, her hat too, and reads in full there. A tag holds its place over her and thins out, since
// one that moved off as she came near read as running away from her, and thins far enough that she reads through it. A
// visitor's ring, which lies under the tags, thins out over her where it counts down.
TEST_F(ClearOfTagsTest, ABubbleKeepsOffTheAvatarAndATagThinsOutOverHer) {
    MainCamera();
    Board board({0, 0, kDistance});
    board.board->AddChild("Pad").Add<PadOnOffer>(); // which its tail points at, in front of her
    Object& shop = Object::Create("Shop").SetPosition({-8, 0, kDistance});
    Object& bubble = AddBobbingBubble(shop, "coins", Element().Size(80, 80)).SetActive(true);
    // A visitor's ring, as it counts down by a till that she walks past.
    Object& ring = Object::Create("Visitor").SetPosition({8, 0, kDistance}).AddChild("Ring");
    Element().Size(52, 52).BuildOn(ring);
    ring.Add<WorldCanvas>();
    ring.Add<UnderTags>().fade = ring.Add<CanvasGroup>();
    constexpr float kNear = 160; // canvas units: beside her, about a tag's width from where it rests
    Run(1);
    struct Case {
        const char* what;
        CanvasGroup* fade;
        Vec3 feet;     // of the avatar behind it, where it would be drawn over her
        Vec2 figure;   // of her, in canvas units
        bool movesOff; // or thins out over her
    };
    for (const Case& each :
         {Case{"a tag", board.canvas->Get<CanvasGroup>(), {0, 1, kDistance + 1}, {60, 120}, false},
          Case{"a bubble", bubble.GetInChildren<CanvasGroup>(), {-8, -1, kDistance + 1}, {60, 120}, true},
          Case{"a visitor's ring", ring.Get<CanvasGroup>(), {8, -1, kDistance + 1}, {60, 120}, false}}) {
        SCOPED_TRACE(each.what);
        Object& sign = each.fade->GetObject();
        Object& avatar = Object::Create("Avatar").SetTag(TWGame::TWConstant::PLAYER_TAG).SetPosition(each.feet);
        Sign(avatar, each.figure, Sight::kStandingWeight);
        const Rect rest = RestingOnScreen(*Camera::Main(), sign).value();
        ASSERT_TRUE(HidesAvatar(*Camera::Main(), rest)) << "it would stand over her";
        // Over a whole bob of the bubble.
        for (int frame = 0; frame < 40; ++frame) {
            Run(0.05);
            if (frame < 20)
                continue;
            const Rect drawn = DrawnOnScreen(*Camera::Main(), sign).value();
            const auto tail = TailDrawnOnScreen(*Camera::Main(), sign);
            const Rect figure = FigureFromAbove(*Camera::Main()).value();
            if (each.movesOff) {
                EXPECT_FALSE(Overlap(drawn, figure)) << "at frame " << frame;
                EXPECT_FALSE(tail && tail->Meets(figure)) << "its tail, at frame " << frame;
                EXPECT_LT(glm::distance(drawn.Center(), rest.Center()), kNear) << "and stays by its own place";
                EXPECT_EQ(each.fade->alpha, 1);
            } else {
                EXPECT_TRUE(HidesAvatarFromAbove(*Camera::Main(), drawn));
                EXPECT_LT(glm::distance(drawn.Center(), rest.Center()), 10) << "not off after a place far away";
                EXPECT_LT(each.fade->alpha, 0.5f);
                // Just past the gate, a locked board's lock and level, drawn nearly whole, still hid her body.
                if (each.fade == board.canvas->Get<CanvasGroup>() && frame == 39) {
                    EXPECT_LE(each.fade->alpha, 0.2f) << "she shows through its bubble as through nothing";
                    const float price = DrawnOpacity(sign, PriceTagMotion::kPrice);
                    EXPECT_GE(price, 0.4f) << "its price still reads";
                    EXPECT_LE(price, 0.5f) << "and she reads through it";
                }
            }
        }
        avatar.SetPosition(each.feet + Vec3(40, 0, 0));
        Run(1);
        EXPECT_LT(glm::distance(DrawnOnScreen(*Camera::Main(), sign)->Center(),
                                RestingOnScreen(*Camera::Main(), sign)->Center()),
                  1)
            << "back once she has left";
        EXPECT_EQ(each.fade->alpha, 1);
        avatar.Destroy();
        Run(0.05);
    }
}

// Walking up to a board by a neighbour's, the camera following her, the player saw its price slide aside as she came
// near, and end over the gate's sign. The tags hold their places as she comes, and the one that she comes under thins
// out over her.
TEST_F(ClearOfTagsTest, TheTagsHoldStillAsSheWalksUpToABoard) {
    Camera& camera = MainCamera();
    Board near({0, 0, kDistance});
    near.board->AddChild("Pad").Add<PadOnOffer>();
    Board beside({6, 0, kDistance});
    beside.board->AddChild("Pad").Add<PadOnOffer>();
    constexpr Vec3 kFeet{0, 1, kDistance + 1}; // under the near tag, where she ends
    constexpr float kWalk = 6;                 // from the left, in the park
    Object& avatar = Avatar(kFeet - Vec3(kWalk, 0, 0));
    camera.GetObject().SetPosition({-kWalk, 0, 0});
    Run(1);
    const auto offsets = [&] { return OffRest(camera, {&near, &beside}); };
    const std::vector<Vec2> before = offsets();
    constexpr int kSteps = 15; // a step a frame, at about the pace that she walks
    for (int step = 1; step <= kSteps; ++step) {
        const Vec3 walked(kWalk * static_cast<float>(step) / kSteps, 0, 0);
        avatar.SetPosition(kFeet - Vec3(kWalk, 0, 0) + walked);
        camera.GetObject().SetPosition(Vec3(-kWalk, 0, 0) + walked);
        Run(0.05);
        for (std::size_t each = 0; each < before.size(); ++each)
            EXPECT_LT(glm::distance(offsets()[each], before[each]), 1) << "tag " << each << ", at step " << step;
    }
    Run(0.5);
    EXPECT_LT(glm::distance(offsets()[0], before[0]), 1) << "not off once she stands under it";
    EXPECT_LT(near.canvas->Get<CanvasGroup>()->alpha, 0.5f) << "thinned out over her";
    EXPECT_EQ(beside.canvas->Get<CanvasGroup>()->alpha, 1);
}

// A "Lv6" tag stood just over the dinosaur book in the bottom left corner, its pad under the button and its tail down
// at it, and read as the button's label. A tag keeps well off the buttons in the bottom corners, and shows none while
// its own pad lies under one.
TEST_F(ClearOfTagsTest, ATagKeepsWellOffTheCornerButtonsAndHidesWhileItsPadIsUnderOne) {
    Camera& camera = MainCamera();
    const Rect button = DinosaurBookButton();
    const float pixels = ScreenCanvas::PixelsPerUnit();
    struct Case {
        const char* what;
        Vec2 pad; // canvas units from the button's middle
        bool shows;
    };
    for (const Case& each :
         {Case{"its pad under the button", {0, 0}, false}, Case{"its pad just over the button", {0, 100}, true},
          Case{"its pad just beside the button", {150, 0}, true}}) {
        SCOPED_TRACE(each.what);
        Board board(camera.ScreenToWorld({button.Center() + each.pad * pixels, kDistance}));
        board.board->AddChild("Pad").Add<PadOnOffer>();
        Run(1);
        const CanvasGroup& fade = *board.canvas->Get<CanvasGroup>();
        if (!each.shows) {
            EXPECT_EQ(fade.alpha, 0);
        } else {
            EXPECT_EQ(fade.alpha, 1);
            const Rect drawn = Drawn(*board.canvas);
            const Vec2 apart = glm::max(button.min - drawn.max, drawn.min - button.max) / pixels;
            EXPECT_GT(std::max(apart.x, apart.y), 85) << "well off the button";
        }
        board.Destroy();
        Run(0.05);
    }
}

// The ticket booth's coin bubble, slid up out from under the dinosaur book in the bottom left corner, kept its round
// face clear of the button, but its tail and the coins rising from it reached down onto the button's top edge. Its
// tail keeps the HUD's room off a button, as a price tag does, and its coins are not drawn where they would come
// onto one.
TEST_F(ClearOfTagsTest, ABubbleKeepsItsTailAndItsCoinsOffACornerButton) {
    Camera& camera = MainCamera();
    const Rect button = DinosaurBookButton();
    const float pixels = ScreenCanvas::PixelsPerUnit();
    // Resting with its foot on the button's top edge, over the middle of it, and just in from the screen's edge.
    for (const float across : {0.5f, 0.15f}) {
        SCOPED_TRACE(across);
        const Vec2 foot{button.min.x + button.Size().x * across, button.max.y};
        Object& shop = Object::Create("Booth").SetPosition(camera.ScreenToWorld({foot, kDistance}));
        Object& bubble = AddEarningsBubble(shop).SetActive(true);
        Object& sign = bubble.GetInChildren<WorldCanvas>()->GetObject();
        Run(1);
        const Rect clear = button.Expanded((kClearOfHud - 1) * pixels);
        EXPECT_EQ(sign.Get<CanvasGroup>()->alpha, 1) << "shown where it is clear";
        EXPECT_TRUE(DrawnOnScreen(camera, sign).value().Intersection(clear).IsEmpty());
        EXPECT_FALSE(TailDrawnOnScreen(camera, sign).value().Meets(clear)) << "its tail";
        const ParticleEffect& coins = *bubble.GetInChildren<ParticleEffect>();
        int risen = 0;
        int overTheButton = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Run(1.0 / 30);
            const bool drawn = coins.settings.colorOverLife.At(0).a * coins.settings.alpha > 0;
            for (const Bounds& coin : coins.DrawnParticles()) {
                ++risen;
                overTheButton += drawn && !BoundsOnScreen(camera, coin).value().Intersection(button).IsEmpty();
            }
        }
        EXPECT_GT(risen, 0);
        EXPECT_EQ(overTheButton, 0) << "of its coins";
        shop.Destroy();
        Run(0.05);
    }
    // Well clear of the HUD, its coins are drawn.
    Object& shop =
        Object::Create("Booth").SetPosition(camera.ScreenToWorld({button.Center() + Vec2(0, 500) * pixels, kDistance}));
    const ParticleEffect& coins = *AddEarningsBubble(shop).SetActive(true).GetInChildren<ParticleEffect>();
    Run(1);
    EXPECT_EQ(coins.settings.colorOverLife.At(0).a, 1);
}

// By the Harbour Bank, the burger stand's coin bubble hung over the bank's doorstep, where she stands for its Collect
// All, and she walked past the bank twice. A bubble keeps off every doorstep beside it, as off its own.
TEST_F(ClearOfTagsTest, ABubbleKeepsOffTheDoorstepOfTheBuildingBesideIt) {
    MainCamera();
    Object& shop = Object::Create("Shop").SetPosition({0, 0, kDistance});
    Object& bubble = AddBobbingBubble(shop, "coins", Element().Size(80, 80)).SetActive(true);
    Object& drawn = bubble.GetInChildren<WorldCanvas>()->GetObject();
    Run(0.05);
    const Rect home = RestingOnScreen(*Camera::Main(), drawn).value();
    // The bank's mat, facing the camera, just where the bubble rests.
    const Vec3 middle = Camera::Main()->ScreenToWorld({home.Center(), kDistance + 2});
    constexpr float kHalf = 0.8f;
    Object& mat = Object::Create("Bank").SetPosition(middle);
    mat.Add<MeshRenderer>(std::make_shared<Mesh>(
        Mesh{.positions = {{-kHalf, -kHalf, 0}, {kHalf, -kHalf, 0}, {-kHalf, kHalf, 0}, {kHalf, kHalf, 0}},
             .indices = {0, 1, 2, 2, 1, 3}}));
    mat.Add<DoorstepMat>();
    const Rect doorstep = mat.Add<KeptFromTags>().OnScreen(*Camera::Main()).value();
    ASSERT_TRUE(Overlap(home, doorstep));
    Run(1);
    EXPECT_FALSE(Overlap(DrawnOnScreen(*Camera::Main(), drawn).value(), doorstep));
}

// A nest's "hungry" bubble sat on the avatar's hat and head, and a visitor's angry face over her face: what floats over
// the park meets her from above, where it is drawn over no more than her hat too. The bubble moves off her hat, the
// face thins out.
TEST_F(ClearOfTagsTest, ABubbleMovesOffTheAvatarsHatAndAFaceThinsOutOverIt) {
    MainCamera();
    Object& nest = Object::Create("Nest").SetPosition({-8, 0, kDistance});
    Object& bubble = AddBobbingBubble(nest, "leaf", Element().Size(80, 80)).SetActive(true);
    const CanvasGroup& fade = *bubble.GetInChildren<CanvasGroup>();
    Object& visitor = Object::Create("Visitor").SetPosition({8, 0, kDistance});
    auto& face = visitor.AddChild("Angry").Add<ParticleEffect>(ParticleSettings{.rate = 4,
                                                                                .loops = true,
                                                                                .playsWhenEnabled = true,
                                                                                .followsEmitter = true,
                                                                                .speed = {0, 0},
                                                                                .size = {1.4f, 1.4f},
                                                                                .colorOverLife = {{0, Vec4(1)}}});
    visitor.Add<ThinOverAvatar>();
    struct Case {
        const char* what;
        Object& over; // where it is drawn
        std::function<float()> alpha;
        std::function<std::optional<Rect>()> drawn;
        bool movesOff; // or thins out
    };
    for (const Case& each : {Case{"a bubble", nest, [&] { return fade.alpha; },
                                  [&] { return DrawnOnScreen(*Camera::Main(), fade.GetObject()); }, true},
                             Case{"a face", visitor, [&] { return face.settings.alpha; },
                                  [&] { return BoundsOnScreen(*Camera::Main(), face.DrawnBounds()); }, false}}) {
        SCOPED_TRACE(each.what);
        Run(1);
        // From far below, up until the top of her hat comes under it.
        Vec3 feet = each.over.Position() - Vec3(0, 12, -1);
        Object& avatar = Avatar(feet);
        while (!HidesAvatarFromAbove(*Camera::Main(), each.drawn().value()) && feet.y < each.over.Position().y) {
            feet.y += 0.05f;
            avatar.SetPosition(feet);
        }
        ASSERT_FALSE(HidesAvatar(*Camera::Main(), each.drawn().value())) << "no more than her hat";
        Run(1);
        if (each.movesOff) {
            EXPECT_FALSE(HidesAvatarFromAbove(*Camera::Main(), each.drawn().value()));
            EXPECT_EQ(each.alpha(), 1);
        } else {
            EXPECT_LT(each.alpha(), 0.5f);
        }
        avatar.SetPosition(feet + Vec3(5, 0, 0));
        Run(1);
        EXPECT_EQ(each.alpha(), 1);
        avatar.Destroy();
        Run(0.05);
    }
}

// The avatar paid from the rim of a board, well off its middle: its tag hung over the middle, far from her, out over
// the sea. It is lifted over her head wherever on the board she stands.
TEST_F(ClearOfTagsTest, ATagIsLiftedOverTheAvatarsHeadWhereverOnItsBoardSheStands) {
    MainCamera();
    const Vec3 feet{0, -3, kDistance};
    Board board(feet + Vec3(2.5f, 0, 0));
    Object& avatar = Avatar(feet);
    Run(0.5);
    Collider& collider = avatar.Add<Collider>(BoxShape{Vec3(0.5f)}, Vec3(0), Collider::Kind::Trigger);
    board.volume->Get<PriceTagMotion>()->OnTriggerEnter(collider);
    Run(1);
    const Rect lifted = Drawn(*board.canvas);
    EXPECT_NEAR(lifted.Center().x, Figure().Center().x, 1) << "over her";
    EXPECT_GE(lifted.min.y, Figure().max.y) << "over her head";
    board.volume->Get<PriceTagMotion>()->OnTriggerExit(collider);
    Run(1);
    // Back over its board once she has left it, thinned out where it lies over her beside it.
    const Rect back = Drawn(*board.canvas);
    EXPECT_LT(glm::distance(back.Center(), RestingOnScreen(*Camera::Main(), *board.canvas)->Center()), 1);
    if (Overlap(back, FigureFromAbove(*Camera::Main()).value()))
        EXPECT_LT(board.canvas->Get<CanvasGroup>()->alpha, 0.5f);
}

// A tag that she walks in under, or that sits on her hat, thins out at once: fading over a few frames, a "Lv6" was
// seen whole on her head. It comes back whole as she leaves it.
TEST_F(ClearOfTagsTest, ATagThinsOutAtOnceOverTheAvatarAndOnHerHat) {
    MainCamera();
    const Vec3 feet{0, -3, kDistance};
    Board board(feet + Vec3(0, 0, 3));
    Object& avatar = Avatar(feet + Vec3(8, 0, 0));
    Run(1);
    ASSERT_EQ(board.canvas->Get<CanvasGroup>()->alpha, 1);
    const Rect rest = RestingOnScreen(*Camera::Main(), *board.canvas).value();
    const float pixels = ScreenCanvas::PixelsPerUnit();
    struct Case {
        const char* what;
        float below; // canvas units from the foot of the tag's bubble down to the tip of her hat
    };
    for (const Case& each : {Case{"under it", -40}, Case{"her hat just under it", 4}}) {
        SCOPED_TRACE(each.what);
        // Stepped in from aside to where her hat shows so far under the tag.
        const auto hatAt = [&](float up) {
            avatar.SetPosition(feet + Vec3(0, up, 0));
            return FigureFromAbove(*Camera::Main()).value().max.y;
        };
        const float perUnit = hatAt(1) - hatAt(0); // pixels up the screen for a unit up in the park
        ASSERT_GT(perUnit, 0);
        hatAt((rest.min.y - each.below * pixels - hatAt(0)) / perUnit);
        Run(0.05);
        const Rect figure = FigureFromAbove(*Camera::Main()).value();
        ASSERT_NEAR(Drawn(*board.canvas).min.y - figure.max.y, each.below * pixels, 3 * pixels);
        EXPECT_LE(board.canvas->Get<CanvasGroup>()->alpha, 0.16f);
        avatar.SetPosition(feet + Vec3(8, 0, 0));
        Run(1);
        EXPECT_EQ(board.canvas->Get<CanvasGroup>()->alpha, 1) << "whole again once she has left it";
    }
}

TEST_F(ClearOfTagsTest, AToastRisesWhereItLeavesAPriceTagInSightAndElseWhereItWouldRest) {
    MainCamera();
    constexpr Vec2 kToast{560, 200};
    constexpr float kLift = 200;
    Ref<Object> content;
    Object& layer = ScreenLayer(300)
                        .With(Element("Frame").With(Element("Toast").Size(kToast.x, kToast.y).Bind(content)))
                        .Build(Object::Create("Root"));
    Object& frame = *content->Parent();
    auto& clear = frame.Add<ClearOfSights>();
    clear.content = content;
    clear.lift = kLift;
    const auto risen = [&] {
        content->SetLocalPosition({0, kLift, 0});
        return Widget::Of(*content).ScreenRect();
    };

    // Nothing in the way: it rises from the middle of the screen.
    Run(0.1);
    const Rect free = risen();
    EXPECT_LT(glm::distance(free.Center(), Vec2(375, 667 + kLift)), 2);

    // A tag just where it would rise to.
    Object& board = Object::Create("Board");
    Object& tag = Sign(board, kTag);
    layer.SetActive(false);
    Run(0.05);
    const Vec3 world = Camera::Main()->ScreenToWorld({free.Center() - Vec2(0, kTag.y / 2), kDistance});
    board.SetPosition(world);
    layer.SetActive(true);
    Run(0.1);
    ASSERT_TRUE(Overlap(free, Drawn(tag)));
    EXPECT_FALSE(Overlap(risen(), Drawn(tag)));
}

// As the nest's dialog came up under the stars of a nest just built, their toast rose clear of its panel, over the
// HUD's counters, where the player saw its title fade out across the coins. Where it must cover something, it covers
// what lies in the middle of the screen rather than the counters.
TEST_F(ClearOfTagsTest, AToastRisesOverWhatItMustRatherThanOverTheHudsCounters) {
    MainCamera();
    constexpr Vec2 kToast{560, 200};
    constexpr float kLift = 200;
    const auto kept = [](float weight) { return [weight](Object& object) { object.Add<Sight>().weight = weight; }; };
    // A dialog's panel from the bottom of the screen to just over where the toast would rise to, and the counters over
    // all of the screen above.
    Object& hud = ScreenLayer(100)
                      .With(Element("TopBar").Size(750, 300).At(Anchor::kTop).With(Element("Coins").Size(750, 300)),
                            Element("Panel").Size(750, 990).At(Anchor::kBottom).Do(kept(Sight::kPriceWeight)))
                      .Build(Object::Create("Hud"));
    hud.SetTag(TWGame::TWConstant::MAIN_UI_CANVAS_TAG);
    Ref<Object> content;
    ScreenLayer(300)
        .With(Element("Frame").With(Element("Toast").Size(kToast.x, kToast.y).Bind(content)))
        .Build(Object::Create("Root"));
    auto& clear = content->Parent()->Add<ClearOfSights>();
    clear.content = content;
    clear.lift = kLift;
    Run(0.1);
    content->SetLocalPosition({0, kLift, 0});
    const Rect risen = Widget::Of(*content).ScreenRect();
    const Rect counters = Widget::Of(*hud.Find("TopBar/Coins")).ScreenRect();
    ASSERT_EQ(HudCounters().size(), 1U);
    EXPECT_FALSE(Overlap(risen, counters))
        << risen.min.y << " to " << risen.max.y << ", the counters from " << counters.min.y;
}

} // namespace
