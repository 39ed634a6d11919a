#include "content/facilities/CardPlacement.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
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

using CardPlacementTest = UiTest;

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

TEST_F(CardPlacementTest, ACardMovesOffAPriceTagAndBackOnceItHasGone) {
    Object::Create("Camera").SetTag(Camera::kMainTag).Add<Camera>();
    constexpr Vec2 kCard{260, 120};
    constexpr Vec2 kTag{120, 60};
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

TEST_F(CardPlacementTest, ACardLeavesTheDoorstepOfItsBuildingInSight) {
    Object::Create("Camera").SetTag(Camera::kMainTag).Add<Camera>();
    constexpr Vec2 kCard{260, 120};
    Object& card = Sign("Card", {0, 0, kDistance}, kCard);
    constexpr float kHalf = 0.8f;
    Object& doorstep = Object::Create("Doorstep").SetPosition({0, 2, kDistance});
    doorstep.Add<MeshRenderer>(std::make_shared<Mesh>(
        Mesh{.positions = {{-kHalf, -kHalf, 0}, {kHalf, -kHalf, 0}, {-kHalf, kHalf, 0}, {kHalf, kHalf, 0}},
             .indices = {0, 1, 2, 2, 1, 3}}));
    card.Add<CardPlacement>().doorstep = doorstep;
    Run(1);
    const Rect mat{Vec2(doorstep.Position()) - kHalf, Vec2(doorstep.Position()) + kHalf};
    EXPECT_TRUE(Extent(card, kCard).Intersection(mat).IsEmpty());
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

// Pushed aside or below, a card still shows with its tail what it belongs to: the tail hangs on the edge that faces the
// place where it rests, and points there.
TEST_F(CardPlacementTest, TheTailOfACardThatMovedPointsBackAtWhereItRests) {
    Object::Create("Camera").SetTag(Camera::kMainTag).Add<Camera>();
    constexpr Vec2 kCard{260, 120}; // within the bubble
    struct Case {
        const char* way;
        Vec2 wall;    ///< the size of a price tag over the middle of the card's foot
        float bottom; ///< of the tag, from the card's foot
        Vec2 moved;   ///< which way the card is to move: aside to either side, or down
    };
    for (const Case& push : {Case{"aside", {260, 1400}, -700, {1, 0}}, Case{"below", {1400, 1000}, -100, {0, -1}}}) {
        SCOPED_TRACE(push.way);
        Object& card = Object::Create("Card").SetPosition({0, 0, kDistance});
        Bubble(Element().Size(kCard.x, kCard.y)).Pivot(Anchor::kBottom).BuildOn(card);
        card.Add<WorldCanvas>();
        card.Add<CardPlacement>();
        const float unit = card.Require<WorldCanvas>().unitLength;
        Object& wall = Sign("Wall", {0, push.bottom * unit, kDistance}, push.wall);
        wall.Add<Sight>().weight = Sight::kPriceWeight;
        Run(1);

        const Vec2 moved = Vec2(card.Position()) / unit;
        const float along = glm::dot(moved, push.moved); // either way aside
        ASSERT_GT(push.moved.x != 0 ? std::abs(along) : along, 100) << "the card moved " << push.way;
        Widget::Of(card).EnsureLayout();
        const Mat4 toWorld = DrawnToWorld(card, *card.FindDescendant(kBubbleTail));
        const Vec2 middle(toWorld * Vec4(0, 0, 0, 1));
        const Vec2 tip(toWorld * Vec4(0, -10, 0, 1));
        const Vec2 rest{0, -18 * unit}; // where the tip was while the card rested
        EXPECT_GT(glm::dot(glm::normalize(tip - middle), glm::normalize(rest - middle)), std::cos(glm::radians(10.0f)));
        const Vec2 centre = Vec2(card.Position()) + Vec2(0, Widget::Of(card).Height() / 2 * unit);
        EXPECT_LT(glm::distance(middle, rest), glm::distance(centre, rest)) << "on the edge that faces it";
        for (Object* each : {&card, &wall})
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
