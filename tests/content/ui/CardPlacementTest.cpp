#include "content/facilities/CardPlacement.h"
#include "content/ui/layouts/Hud.h"
#include "content/world/BuildingTemplates.h"
#include "content/world/PriceTagMotion.h"

#include "app/Tags.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/UiTest.h"

#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Content;

namespace {

constexpr float kDistance = 55; // as far as the park's camera keeps from what it follows

/// A world canvas facing the camera, with the middle of its bottom at `place`.
Object& Sign(const char* name, Vec3 place, Vec2 size) {
    Object& sign = Object::Create(name).SetPosition(place);
    Element().Size(size.x, size.y).Pivot(Anchor::kBottom).BuildOn(sign);
    sign.Add<WorldCanvas>();
    return sign;
}

/// Where it is in the world, in the plane that faces the camera.
Rect Extent(const Object& sign, Vec2 size) {
    const Vec2 world = size * sign.Require<WorldCanvas>().unitLength;
    const Vec2 foot{sign.Position()};
    return {foot - Vec2(world.x / 2, 0), foot + Vec2(world.x / 2, world.y)};
}

constexpr Vec2 kCard{260, 120};
constexpr Vec2 kTag{120, 60};
constexpr float kFadeStep = 0.125f; // of its opacity, a frame, as a dialog comes up over it

struct CardUnderATag {
    Object& card;
    WorldCanvas& canvas;
    Vec3 home; ///< where it settled before the tag came
    Object& tag;
};

class CardPlacementTest : public UiTest {
protected:
    /// A card settled in the middle of the screen, and a price tag just put down over it.
    CardUnderATag PutATagOverACard() {
        Object::Create("Camera").SetTag(Camera::kMainTag).Add<Camera>();
        Object& card = Sign("Card", {0, 0, kDistance}, kCard);
        card.Add<CardPlacement>();
        WorldCanvas& canvas = card.Require<WorldCanvas>();
        Run(0.5);
        const Vec3 home = card.Position();
        Object& tag = Sign("Tag", {0, 0.5f, kDistance}, kTag);
        tag.Add<Sight>();
        return {card, canvas, home, tag};
    }
};

TEST_F(CardPlacementTest, ACardMovesOffAPriceTagAndBackOnceItHasGone) {
    Object::Create("Camera").SetTag(Camera::kMainTag).Add<Camera>();
    Object& card = Sign("Card", {0, 0, kDistance}, kCard);
    card.Add<CardPlacement>();
    Object& tag = Sign("Tag", {0, 0.5f, kDistance}, kTag);
    tag.Add<Sight>();
    Run(1);
    EXPECT_TRUE(Extent(card, kCard).Intersection(Extent(tag, kTag)).IsEmpty());

    tag.SetActive(false);
    Run(1);
    EXPECT_LT(glm::length(card.Position() - Vec3(0, 0, kDistance)), 0.01f);
}

// Faded under a dialog, a card glided on unseen, and came back as a ghost where it had got to, gliding home across the
// HUD. While it fades away it stays where it was seen; out of sight it goes at once to where it is to show, and it
// comes back there.
TEST_F(CardPlacementTest, ACardIsSeenOnlyWhereItStays) {
    auto [card, canvas, home, tag] = PutATagOverACard();
    for (float alpha = 1 - kFadeStep; alpha > kFadeStep / 2; alpha -= kFadeStep) {
        canvas.alpha = alpha;
        Step();
        EXPECT_EQ(card.Position(), home) << "fading away, at " << alpha;
    }
    canvas.alpha = 0;
    Step();
    const Vec3 aside = card.Position();
    EXPECT_TRUE(Extent(card, kCard).Intersection(Extent(tag, kTag)).IsEmpty()) << "out of sight, it went at once";
    for (float alpha = kFadeStep; alpha <= 1; alpha += kFadeStep) {
        canvas.alpha = alpha;
        Step();
        EXPECT_LT(glm::distance(card.Position(), aside), 0.01f) << "coming back, at " << alpha;
    }
}

// Half faded beside a dialog, the nest's card came back before it had gone, as the picture leant and shrank over the
// nest's panel, and glided after its new place as a ghost. Coming back, it stays where it was seen until it is seen
// whole, and only then glides.
TEST_F(CardPlacementTest, ACardThatComesBackBeforeItHasGoneGlidesOnlyOnceItIsSeenWhole) {
    auto [card, canvas, home, tag] = PutATagOverACard();
    for (const float alpha : {0.75f, 0.5f, 0.25f}) {
        canvas.alpha = alpha;
        Step();
    }
    for (float alpha = 0.25f + kFadeStep; alpha < 1; alpha += kFadeStep) {
        canvas.alpha = alpha;
        Step();
        EXPECT_EQ(card.Position(), home) << "coming back, at " << alpha;
    }
    canvas.alpha = 1;
    Run(1);
    EXPECT_TRUE(Extent(card, kCard).Intersection(Extent(tag, kTag)).IsEmpty()) << "seen whole, it glides aside";
}

// Where the avatar stands to use the building, and what it is known by, as a gate's sign; where she stands to use the
// building beside it, as the Burger Diner's card lay over the mat of the bank next door; and that building itself, as
// the same card lay over nearly the whole of the Harbour Bank, and the main gate's over the east gate's arch.
TEST_F(CardPlacementTest, ACardLeavesTheDoorstepsAndTheFaceOfItsBuildingAndTheBuildingsBesideItInSight) {
    Object::Create("Camera").SetTag(Camera::kMainTag).Add<Camera>();
    constexpr Vec2 kCard{260, 120};
    constexpr float kHalf = 0.8f;
    enum class Beside { No, Doorstep, Building };
    struct Kind {
        const char* name;
        Ref<Object> CardPlacement::* field;
        Beside beside;
    };
    const std::array<Kind, 4> kinds{{{"doorstep", &CardPlacement::doorstep, Beside::No},
                                     {"face", &CardPlacement::face, Beside::No},
                                     {"the doorstep of the building beside it", nullptr, Beside::Doorstep},
                                     {"the building beside it", nullptr, Beside::Building}}};
    for (const auto& [name, field, beside] : kinds) {
        SCOPED_TRACE(name);
        // The card hangs in its own building, as in the park, whose models it does not take for another's.
        Object& building = Object::Create("Own building");
        Object& card = Sign("Card", {0, 0, kDistance}, kCard);
        card.SetParent(&building, true);
        Object& models = building.AddChild("Models");
        models.Add<BuildingBody>();
        Object& kept = Object::Create(name).SetPosition({0, 2, kDistance});
        kept.Add<MeshRenderer>(std::make_shared<Mesh>(
            Mesh{.positions = {{-kHalf, -kHalf, 0}, {kHalf, -kHalf, 0}, {-kHalf, kHalf, 0}, {kHalf, kHalf, 0}},
                 .indices = {0, 1, 2, 2, 1, 3}}));
        CardPlacement& placement = card.Add<CardPlacement>();
        if (field)
            placement.*field = kept;
        if (beside == Beside::Doorstep) {
            Object& own = Object::Create("Own doorstep").SetPosition({0, -30, kDistance});
            placement.doorstep = own;
            kept.Add<DoorstepMat>();
            kept.Add<KeptFromTags>();
        } else if (beside == Beside::Building) {
            Object& other = Object::Create("Building beside it");
            kept.SetParent(&other, true);
            kept.Add<BuildingBody>();
        }
        Run(1);
        const Rect mat{Vec2(kept.Position()) - kHalf, Vec2(kept.Position()) + kHalf};
        EXPECT_TRUE(Extent(card, kCard).Intersection(mat).IsEmpty());
        EXPECT_GT(placement.Seen(), 0.5f) << "in a place clear of it";
        building.Destroy();
        kept.Root().Destroy();
        Run(0.1);
    }
}

// While the camera watches something else, such as a drone that brings a dinosaur, a card's anchor may lie at or past
// an edge of the screen. The card still shows whole.
TEST_F(CardPlacementTest, ACardWhoseAnchorLiesAtOrPastAnEdgeShowsWholeOnTheScreen) {
    Camera& camera = Object::Create("Camera").SetTag(Camera::kMainTag).Add<Camera>();
    constexpr Vec2 kCard{400, 160};
    const float pixels = ScreenCanvas::PixelsPerUnit();
    const Vec2 screen = Service<Screen>().Size();
    const float width = screen.x / pixels;
    for (const float x : {0.0f, -150.0f, width + 150}) { // canvas units from the left edge
        SCOPED_TRACE(x);
        Object& card = Sign("Card", camera.ScreenToWorld({x * pixels, screen.y / 2, kDistance}), kCard);
        card.Add<CardPlacement>();
        Run(1);
        const Rect drawn = DrawnOnScreen(camera, card).value();
        EXPECT_GE(drawn.min.x, 0);
        EXPECT_LE(drawn.max.x, screen.x);
        card.Destroy();
        Run(0.05);
    }
}

// Hemmed in on every side, the card still gives way on a price: it covers sooner what stands about the avatar, or the
// HUD.
TEST_F(CardPlacementTest, APriceIsTheLastThingThatACardCovers) {
    Object::Create("Camera").SetTag(Camera::kMainTag).Add<Camera>();
    constexpr Vec2 kCard{260, 120};
    constexpr Vec2 kTag{200, 100};
    struct Case {
        const char* what;
        float weight;
    };
    for (const Case& around : {Case{"the avatar or where it is led", Sight::kStandingWeight}, Case{"the HUD", 1}}) {
        SCOPED_TRACE(around.what);
        Object& card = Sign("Card", {0, 0, kDistance}, kCard);
        card.Add<CardPlacement>();
        Object& tag = Sign("Tag", {0, 0.3f, kDistance}, kTag);
        tag.Add<Sight>().weight = Sight::kPriceWeight;
        // Four walls round the card where it rests, reaching past how far it may go.
        const float unit = card.Require<WorldCanvas>().unitLength;
        const Vec2 cardWorld = kCard * unit;
        constexpr float kReach = 900;
        const std::array<std::pair<Vec3, Vec2>, 4> walls{{
            {{0, cardWorld.y, kDistance}, {kReach * 2, kReach}},
            {{0, -kReach * unit, kDistance}, {kReach * 2, kReach}},
            {{-(cardWorld.x / 2 + kReach * unit / 2), 0, kDistance}, {kReach, kCard.y}},
            {{cardWorld.x / 2 + kReach * unit / 2, 0, kDistance}, {kReach, kCard.y}},
        }};
        std::vector<Object*> built;
        for (const auto& [place, size] : walls) {
            Object& wall = Sign("Wall", place, size);
            wall.Add<Sight>().weight = around.weight;
            built.push_back(&wall);
        }
        Run(1);
        EXPECT_TRUE(Extent(card, kCard).Intersection(Extent(tag, kTag)).IsEmpty());
        for (Object* each : {&card, &tag})
            each->Destroy();
        for (Object* each : built)
            each->Destroy();
        Run(0.1);
    }
}

/// Where a widget on a world canvas is drawn, in the world.
Mat4 DrawnToWorld(Object& canvas, Object& widget) {
    Mat4 toCanvas(1);
    for (Object* each = &widget; each != &canvas; each = each->Parent())
        toCanvas = Widget::Of(*each).LocalMatrix() * toCanvas;
    return canvas.WorldMatrix() * Compose({}, kNoRotation, Vec3(canvas.Require<WorldCanvas>().unitLength)) * toCanvas;
}

/// A card of `size` inside its bubble, with the middle of its bottom at `place`, that keeps out of the way.
Object& CardWithTail(Vec3 place, Vec2 size) {
    Object& card = Object::Create("Card").SetPosition(place);
    Bubble(Element().Size(size.x, size.y)).Pivot(Anchor::kBottom).BuildOn(card);
    card.Add<WorldCanvas>();
    card.Add<CardPlacement>();
    return card;
}

/// Where the tip of a card's tail is drawn, in the world, and where it was while the card rested.
struct TailTip {
    Vec2 tip;
    Vec2 home;
};

TailTip TipOfTail(Object& card) {
    Widget::Of(card).EnsureLayout();
    const Vec2 tip(DrawnToWorld(card, *card.FindDescendant(kBubbleTail)) * Vec4(0, -10, 0, 1));
    return {tip, Vec2(0, -18 * card.Require<WorldCanvas>().unitLength)};
}

// Pushed aside or up, a card keeps by its building: it goes no farther than its tail reaches back to where it rests,
// over the building, and where every such place would cover the avatar, it hides until one has stayed clear a moment.
TEST_F(CardPlacementTest, ACardKeepsByItsBuildingOrHides) {
    Object::Create("Camera").SetTag(Camera::kMainTag).Add<Camera>();
    constexpr Vec2 kCard{260, 120}; // within the bubble
    struct Case {
        const char* what;
        Vec2 wall;    ///< the size of what stands about the avatar, over the middle of the card's foot
        float bottom; ///< of it, from the card's foot
        bool shows;
    };
    for (const Case& push : {
             Case{"over the right of it, where it rests", {120, 140}, 4, true},
             Case{"just under its foot", {1400, 1000}, -996, true},
             Case{"all round it", {1400, 1400}, -700, false},
         }) {
        SCOPED_TRACE(push.what);
        Object& card = CardWithTail({0, 0, kDistance}, kCard);
        const float unit = card.Require<WorldCanvas>().unitLength;
        const float right = push.wall.x < kCard.x ? kCard.x / 2 : 0;
        Object& wall = Sign("Wall", {right * unit, push.bottom * unit, kDistance}, push.wall);
        wall.Add<Sight>().weight = Sight::kStandingWeight;
        Run(1);

        const CardPlacement& placement = card.Require<CardPlacement>();
        ASSERT_EQ(placement.Seen(), push.shows ? 1 : 0);
        if (push.shows) {
            EXPECT_GT(glm::length(Vec2(card.Position())), 10 * unit) << "it moved";
            EXPECT_TRUE(Extent(card, kCard).Intersection(Extent(wall, push.wall)).IsEmpty());
            const TailTip tail = TipOfTail(card);
            EXPECT_LT(glm::distance(tail.tip, tail.home), 10 * unit) << "its tail reaches home";
        }
        wall.Destroy();
        if (!push.shows) {
            Run(0.25);
            EXPECT_EQ(placement.Seen(), 0) << "not back in a blink";
        }
        Run(1);
        EXPECT_EQ(placement.Seen(), 1) << "back once the way is clear";
        EXPECT_LT(glm::length(card.Position() - Vec3(0, 0, kDistance)), 0.01f);
        card.Destroy();
        Run(0.1);
    }
}

/// The HUD's counters, a bar `height` canvas units high across the top of the screen.
Rect CountersOnTop(float height) {
    Object& hud = ScreenLayer(100)
                      .With(Element("TopBar")
                                .Size(750, height)
                                .At(Anchor::kTop)
                                .With(Element("Coins").Size(750, height))
                                .Do([](Object& bar) { bar.Add<Sight>(); }))
                      .Build(Object::Create("Hud"));
    hud.SetTag(TWGame::TWConstant::MAIN_UI_CANVAS_TAG);
    Widget::Of(hud).EnsureLayout();
    return Widget::Of(*hud.Find("TopBar/Coins")).ScreenRect();
}

// The HUD is drawn over the park, so a card under its counters is cut by them. In Russian, whose longer name left a
// shop's card no place beside it, the card went up under the coins, over the shop's top, the one place that covered
// nothing it had to leave whole. It keeps the room round the counters that the price tags keep, and where that leaves
// it no place by its building, it hides.
TEST_F(CardPlacementTest, ACardKeepsClearOfTheHudsCountersOrHides) {
    Camera& camera = Object::Create("Camera").SetTag(Camera::kMainTag).Add<Camera>();
    constexpr Vec2 kCard{260, 120};
    constexpr float kBarHeight = 300; // so that the card would fit under it
    constexpr float kIntoTheRoom = 10;
    const Rect counters = CountersOnTop(kBarHeight);
    Run(0.1);
    const float pixels = ScreenCanvas::PixelsPerUnit();
    // A building that rises from the middle of the screen to past its top, so that its top, which the card's tail may
    // point at, lies under the counters.
    const auto at = [&](float x, float y) { return camera.ScreenToWorld({x, y, kDistance}); };
    Object& building = Object::Create("Building");
    building.Add<MeshRenderer>(std::make_shared<Mesh>(
        Mesh{.positions = {at(200, 600), at(550, 600), at(200, 1500), at(550, 1500)}, .indices = {0, 1, 2, 2, 1, 3}}));
    for (const bool hemmed : {false, true}) {
        SCOPED_TRACE(hemmed ? "hemmed in below" : "with room below");
        Object& card = CardWithTail({0, 0, kDistance}, kCard);
        card.Require<CardPlacement>().building = building;
        const float height = RestingOnScreen(camera, card)->Size().y;
        ASSERT_LT(height, counters.Size().y);
        // It rests with its top just inside the room kept round the counters.
        const float top = counters.min.y - kIntoTheRoom * pixels;
        card.SetPosition(at(counters.Center().x, top - height));
        Ref<Object> wall;
        if (hemmed) {
            // What stands about the avatar, over all of the screen below the card's top.
            wall = Show(Element("Wall").Size(750, (top - pixels) / pixels).At(Anchor::kBottom).Do([](Object& object) {
                       object.Add<Sight>().weight = Sight::kStandingWeight;
                   })).GetObject();
        }
        Run(1);
        const CardPlacement& placement = card.Require<CardPlacement>();
        if (hemmed) {
            EXPECT_EQ(placement.Seen(), 0) << "rather than under the counters";
        } else {
            ASSERT_EQ(placement.Seen(), 1);
            EXPECT_LE(DrawnOnScreen(camera, card)->max.y, counters.min.y - (kClearOfHud - 1) * pixels);
        }
        card.Destroy();
        if (wall)
            wall->Parent()->Destroy();
        Run(0.1);
    }
}

// Faded beside a dialog, the nest's card came back where it had been seen, but the picture had leant up over the
// nest's panel meanwhile and taken it in under the guide's banner, where it came back as a ghost. Faint where the HUD
// cuts it, a card is gone at once, and comes back where it is to show, clear of the HUD.
TEST_F(CardPlacementTest, ACardFaintWhereTheHudCutsItIsGoneAtOnceAndComesBackClearOfIt) {
    Camera& camera = Object::Create("Camera").SetTag(Camera::kMainTag).Add<Camera>();
    constexpr Vec2 kCard{260, 120};
    constexpr float kBelowTheRoom = 10; // between its top and the room kept round the counters
    constexpr float kLean = 40;         // of the picture, up
    const Rect counters = CountersOnTop(300);
    const float pixels = ScreenCanvas::PixelsPerUnit();
    Object& card = CardWithTail({0, 0, kDistance}, kCard);
    const float height = RestingOnScreen(camera, card)->Size().y;
    const float top = counters.min.y - (kClearOfHud + kBelowTheRoom) * pixels;
    card.SetPosition(camera.ScreenToWorld({counters.Center().x, top - height, kDistance}));
    Run(1);
    const CardPlacement& placement = card.Require<CardPlacement>();
    ASSERT_EQ(placement.Seen(), 1);
    WorldCanvas& canvas = card.Require<WorldCanvas>();
    canvas.alpha = 0.5f;
    Step();
    camera.lensShift = {0, kLean * pixels / Service<Screen>().Size().y};
    for (float alpha = 0.625f; alpha <= 1; alpha += 0.125f) {
        canvas.alpha = alpha;
        Step();
        if (placement.Seen() > 0)
            EXPECT_LE(DrawnOnScreen(camera, card)->max.y, counters.min.y) << "coming back, at " << alpha;
    }
    Run(1);
    ASSERT_EQ(placement.Seen(), 1);
    EXPECT_LE(DrawnOnScreen(camera, card)->max.y, counters.min.y - (kClearOfHud - 1) * pixels);
}

// A shop's card ran with its corner under the green side tab, which thinned over it: the tabs and the corner buttons
// are drawn over the park and cut a card as the counters do. It stands off them, and where the only places by its
// building lie under one, it hides.
TEST_F(CardPlacementTest, ACardKeepsClearOfTheSideTabsOrHides) {
    Camera& camera = Object::Create("Camera").SetTag(Camera::kMainTag).Add<Camera>();
    constexpr Vec2 kCard{260, 120};
    constexpr Vec2 kTab{150, 260};
    constexpr float kUnderTheTab = 40; // of the card's width, where it rests
    Object& hud = ScreenLayer(100)
                      .With(Element("DoubleNPC").Size(kTab.x, kTab.y).At(Anchor::kRight).Do([](Object& tab) {
                          tab.Add<Sight>();
                      }))
                      .Build(Object::Create("Hud"));
    hud.SetTag(TWGame::TWConstant::MAIN_UI_CANVAS_TAG);
    Run(0.1);
    const Rect tab = Widget::Of(*hud.Find("DoubleNPC")).ScreenRect();
    const float pixels = ScreenCanvas::PixelsPerUnit();
    const Vec2 screen = Service<Screen>().Size() / pixels;
    for (const bool hemmed : {false, true}) {
        SCOPED_TRACE(hemmed ? "hemmed in but under the tab" : "with room");
        Object& card = CardWithTail({0, 0, kDistance}, kCard);
        Run(0.05);
        const Vec2 drawn = DrawnOnScreen(camera, card)->Size();
        card.SetPosition(camera.ScreenToWorld(
            {tab.min.x + kUnderTheTab * pixels - drawn.x / 2, tab.Center().y - drawn.y / 2, kDistance}));
        std::vector<Ref<Object>> walls;
        if (hemmed) {
            // What stands about the avatar, all over the screen but for a window at the tab's height as wide as the
            // card and the tab.
            const float window = (tab.min.x - drawn.x) / pixels + kUnderTheTab;
            const float below = tab.min.y / pixels;
            const float above = tab.max.y / pixels;
            for (const auto& [size, corner] :
                 {std::pair{Vec2(window, screen.y), Vec2(0)},
                  std::pair{Vec2(screen.x - window, below), Vec2(window, 0)},
                  std::pair{Vec2(screen.x - window, screen.y - above), Vec2(window, above)}}) {
                walls.emplace_back(
                    Show(Element("Wall").Size(size.x, size.y).At(Anchor::kBottomLeft, corner).Do([](Object& object) {
                        object.Add<Sight>().weight = Sight::kStandingWeight;
                    })).GetObject());
            }
        }
        Run(1);
        const CardPlacement& placement = card.Require<CardPlacement>();
        if (hemmed) {
            EXPECT_EQ(placement.Seen(), 0) << "rather than under the tab";
        } else {
            ASSERT_EQ(placement.Seen(), 1);
            EXPECT_TRUE(DrawnOnScreen(camera, card)->Intersection(tab).IsEmpty());
        }
        card.Destroy();
        for (const Ref<Object>& wall : walls)
            wall->Parent()->Destroy();
        Run(0.1);
    }
}

TEST(TailOnScreenTest, MeetsWhatLiesInsideItNotWhatOnlyItsCornersBoxReach) {
    const TailOnScreen tail{{Vec2(0, 0), Vec2(100, 0), Vec2(0, 100)}};
    struct Case {
        const char* what;
        Rect rect;
        bool meets;
    };
    for (const Case& each : {
             Case{"inside", {{10, 10}, {20, 20}}, true},
             Case{"across an edge", {{-5, 40}, {5, 50}}, true},
             Case{"all round it", {{-10, -10}, {200, 200}}, true},
             Case{"beyond its slant, inside its box", {{70, 70}, {90, 90}}, false},
             Case{"touching a corner", {{100, -10}, {120, 0}}, false},
             Case{"beside it", {{150, 0}, {160, 10}}, false},
         }) {
        EXPECT_EQ(tail.Meets(each.rect), each.meets) << each.what;
    }
}

// The tail is part of the card: where a price tag lies across its way home, it stops short of the tag, still pointing
// home, and where even its shortest would lie over one, it hides.
TEST_F(CardPlacementTest, TheTailOfACardStopsShortOfAPriceTagOrHides) {
    Camera& camera = Object::Create("Camera").SetTag(Camera::kMainTag).Add<Camera>();
    constexpr Vec2 kCard{260, 120};
    constexpr Vec2 kOverTheTip{40, 40};
    constexpr Vec2 kAllRound{2400, 2400}; // past where the card may move, whichever way
    for (const bool isAllRound : {false, true}) {
        SCOPED_TRACE(isAllRound ? "a tag all round the card" : "a tag over the tail's tip");
        Object& card = CardWithTail({0, 0, kDistance}, kCard);
        const float unit = card.Require<WorldCanvas>().unitLength;
        // Just under its foot, so that it moves up a little and stretches its tail to reach home.
        Object& wall = Sign("Wall", {0, -996 * unit, kDistance}, {1400, 1000});
        wall.Add<Sight>().weight = Sight::kStandingWeight;
        Run(1);
        const TailOnScreen reaching = TailDrawnOnScreen(camera, card).value();
        const Vec2 root = (reaching.corners[0] + reaching.corners[1]) / 2.0f;
        const Vec2 way = reaching.corners[2] - root;
        Object& tag = Sign("Tag", isAllRound ? Vec3(0, -kAllRound.y / 2 * unit, kDistance) : Vec3(0, 0, kDistance),
                           isAllRound ? kAllRound : kOverTheTip);
        tag.Add<Sight>().weight = Sight::kPriceWeight;
        if (!isAllRound) {
            // Just past the tip, along the tail's way, so that only the tip pokes into it.
            constexpr float kPokes = 6; // pixels
            const Rect first = tag.Require<Sight>().OnScreen(camera).value();
            const Vec2 half = first.Size() / 2.0f;
            const Vec2 along = glm::normalize(way);
            const float toEdge = std::min(half.x / std::abs(along.x), half.y / std::abs(along.y));
            const Vec2 middle = reaching.corners[2] + along * (toEdge - kPokes);
            tag.SetPosition(camera.ScreenToWorld({middle - Vec2(0, half.y), kDistance}));
        }
        Run(1);

        const Rect seen = tag.Require<Sight>().OnScreen(camera).value();
        const auto tail = TailDrawnOnScreen(camera, card);
        ASSERT_EQ(tail.has_value(), !isAllRound) << "shortened where it can be, else hidden";
        if (tail) {
            EXPECT_FALSE(tail->Meets(seen));
            const Vec2 shortened = tail->corners[2] - (tail->corners[0] + tail->corners[1]) / 2.0f;
            EXPECT_LT(glm::length(shortened), glm::length(way));
            EXPECT_GT(glm::dot(glm::normalize(shortened), glm::normalize(way)), std::cos(glm::radians(10.0f)));
        }
        for (Object* each : {&card, &wall, &tag})
            each->Destroy();
        Run(0.1);
    }
}

// A popup on the screen gives way as a card does, but never off the screen, and its own buttons are not in its way.
TEST_F(CardPlacementTest, APopupOnTheScreenMovesOffAPriceTagAndStaysOnTheScreen) {
    Object::Create("Camera").SetTag(Camera::kMainTag).Add<Camera>();
    constexpr Vec2 kTag{300, 160};
    struct Case {
        const char* where;
        Vec2 anchor;
        Vec2 offset;
    };
    for (const Case& rest :
         {Case{"in the middle", Anchor::kCenter, {}}, Case{"at the bottom", Anchor::kBottom, {0, 10}}}) {
        SCOPED_TRACE(rest.where);
        Ref<Button> press;
        Widget& popup =
            Show(Block(420, 200).With(RoundButton(Tone::Green, press, "feed", 150)).At(rest.anchor, rest.offset));
        popup.EnsureLayout();
        const Rect resting = popup.ScreenRect();
        popup.GetObject().Add<ScreenPlacement>();
        // Its foot where the popup's bottom rests, a little to the side.
        const Vec3 foot = Camera::Main()->ScreenToWorld({resting.Center().x + 40, resting.min.y + 20, kDistance});
        Object& tag = Sign("Tag", foot, kTag);
        tag.Add<Sight>().weight = Sight::kPriceWeight;
        Run(0.2);
        const Rect seen = *tag.Require<Sight>().OnScreen(*Camera::Main());
        ASSERT_FALSE(seen.Intersection(Rect{Vec2(0), Service<Screen>().Size()}).IsEmpty()) << "a tag in sight";
        const Rect placed = popup.ScreenRect();
        EXPECT_TRUE(placed.Intersection(seen).IsEmpty());
        EXPECT_GE(placed.min.y, 0);
        EXPECT_LE(placed.max.y, Service<Screen>().Size().y);
        const Vec2 settled = popup.AnchoredPosition();
        Run(0.5);
        EXPECT_LT(glm::length(popup.AnchoredPosition() - settled), 0.01f) << "still where it settled";

        popup.GetObject().Parent()->Destroy();
        tag.Destroy();
        Run(0.1);
    }
}

} // namespace
