#include "content/facilities/CardPlacement.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "support/UiTest.h"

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

} // namespace
