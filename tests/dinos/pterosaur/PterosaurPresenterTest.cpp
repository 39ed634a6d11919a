#include "dinos/pterosaur/PterosaurPresenter.h"

#include "app/helpers/GameHelper.h"
#include "content/dinos/models/Species.h"
#include "content/facilities/CardPlacement.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/JointedRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "support/ParkTest.h"
#include "world/grounds/GroundManager.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace TWGame {
namespace {

using PterosaurPresenterTest = ParkTest;

TEST_F(PterosaurPresenterTest, ItFliesAnUnbrokenChainOfCurvesPastTheAvatar) {
    EnterPark();
    const PterosaurPresenter& pterosaur = *Service<World>().FindAll<PterosaurPresenter>().at(0);
    const Object& flyer = pterosaur.GetObject();
    Step(2);
    for (int curves = 0; curves < 4; ++curves) {
        const PterosaurPresenter::Curve curve = pterosaur.FlyPoints().value();
        const Vec3 pass = glm::abs(curve[2] - Park().PlayerObject()->Position());
        EXPECT_NEAR(pass.x + pass.z, 22.5f, 2.5f);
        EXPECT_NEAR(curve[2].y, 14, 2);
        EXPECT_EQ(curve[3].y, curve[2].y);

        const double start = Time::Now();
        while (pterosaur.FlyPoints() == curve) {
            const Vec3 before = flyer.Position();
            Step();
            ASSERT_LT(glm::distance(before, flyer.Position()), 1);
        }
        if (curves > 0)
            EXPECT_NEAR(Time::Now() - start, PterosaurPresenter::BezierLength(10, curve) / 10, 0.05);
        const PterosaurPresenter::Curve& next = *pterosaur.FlyPoints();
        EXPECT_LT(AngleBetween(curve[3] - curve[2], next[1] - next[0]), 0.5f);
    }
}

TEST_F(PterosaurPresenterTest, OverTheHighlandItKeepsItsHeightAboveThatGround) {
    constexpr Vec3 kBelowTheCliff{0, 3, 8 * kTileSize};
    constexpr float kLowestOverTheHighland = kAltitudeStep + 11;
    EnterPark([] { SaveGrounds({"Ground_8_0"}); });
    StandAt(kBelowTheCliff);
    ASSERT_NEAR(Park().PlayerObject()->Position().z, kBelowTheCliff.z, 1) << "the avatar fell off";
    const PterosaurPresenter& pterosaur = *Service<World>().FindAll<PterosaurPresenter>().at(0);
    const auto isHighland = [](Vec3 at) {
        const auto* ground = Park().groundManager->GroundItemModels().Find(GameHelper::InferGroundIDWithPosition(at));
        return ground && ground->Altitude == GroundAltitude::Altitude2;
    };
    int highlandPoints = 0;
    for (int curves = 0; curves < 12; ++curves) {
        const PterosaurPresenter::Curve curve = pterosaur.FlyPoints().value_or(PterosaurPresenter::Curve{});
        for (float t = 0.5f; t <= 1; t += 0.05f) {
            const Vec3 point = PterosaurPresenter::BezierPoint(t, curve);
            if (pterosaur.FlyPoints() && isHighland(point)) {
                ++highlandPoints;
                EXPECT_GT(point.y, kLowestOverTheHighland) << curves << " " << t;
            }
        }
        while (pterosaur.FlyPoints() == curve || !pterosaur.FlyPoints())
            Step();
    }
    EXPECT_GT(highlandPoints, 0) << "it never flew over the highland";
}

// From the park's camera, high and steep, a flyer reads as low as the ground that it is drawn over. Wherever it is
// drawn, wings banked and beating, the animal stays over the tallest head in the park, the brachiosaur's, as high over
// the highland as over the plaza, also while it climbs the cliff.
TEST_F(PterosaurPresenterTest, TheAnimalFliesClearOverTheTallestHeadOnEveryGround) {
    constexpr Vec3 kBelowTheCliff{0, 3, 8 * kTileSize};
    constexpr float kWalkingHeight = 3;
    constexpr float kClearance = 1;
    float tallest = 0;
    for (const Content::Dinos::Species& species : Content::Dinos::AllSpecies())
        tallest = std::max(tallest, species.Build().Extent()[1].y);
    ASSERT_GT(tallest, 12) << "the brachiosaur shrank";

    EnterPark([] { SaveGrounds({"Ground_8_0"}); });
    StandAt(kBelowTheCliff);
    const PterosaurPresenter& pterosaur = *Service<World>().FindAll<PterosaurPresenter>().at(0);
    const MeshRenderer& animal = *pterosaur.animation->GetObject().GetInChildren<MeshRenderer>();
    const auto surfaceUnder = [](Vec3 at) -> std::optional<float> {
        const auto* ground = Park().groundManager->GroundItemModels().Find(GameHelper::InferGroundIDWithPosition(at));
        if (!ground)
            return std::nullopt; // the sea
        return kWalkingHeight + (ground->Altitude == GroundAltitude::Altitude2 ? kAltitudeStep : 0);
    };
    std::vector<Vec3> drawn;
    std::array<int, 2> framesOver{}; // the plaza, the highland
    float closest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 60 * 90; ++frame) {
        Step();
        const std::optional<float> under = surfaceUnder(pterosaur.GetObject().Position());
        if (under)
            ++framesOver[*under > kWalkingHeight];
        PlaceVertices(animal, drawn);
        for (const Vec3& at : drawn) {
            if (const std::optional<float> surface = surfaceUnder(at))
                closest = std::min(closest, at.y - *surface - tallest);
        }
    }
    EXPECT_GT(closest, kClearance);
    EXPECT_GT(framesOver[0], 0);
    EXPECT_GT(framesOver[1], 0) << "it never flew over the highland";
}

// The park's camera looks down steeply from behind her: high as it flew, the pterosaur that passed between it and her
// was drawn beside her at her body's height, and read as flying along the road with her. It is never drawn over her,
// nor close beside her, while it passes back and forth across her on the screen.
TEST_F(PterosaurPresenterTest, ItIsNeverDrawnOverHerNorCloseBesideHer) {
    constexpr Vec3 kNorthOfTheGate{0, 3, 24};
    constexpr float kRoom = 4; // canvas units
    EnterPark();
    StandAt(kNorthOfTheGate);
    const PterosaurPresenter& pterosaur = *Service<World>().FindAll<PterosaurPresenter>().at(0);
    const MeshRenderer& animal = *pterosaur.animation->GetObject().GetInChildren<MeshRenderer>();
    std::vector<Vec3> drawn;
    int framesAcross = 0;
    int framesBy = 0;
    for (int frame = 0; frame < 60 * 150; ++frame) {
        Step();
        const Camera& camera = *Camera::Main();
        const Rect her = Content::AvatarOnScreen(camera).value();
        PlaceVertices(animal, drawn);
        std::optional<Rect> shown;
        for (const Vec3& at : drawn) {
            const Vec3 point = camera.WorldToScreen(at);
            if (point.z > 0)
                shown = shown ? Rect{glm::min(shown->min, Vec2(point)), glm::max(shown->max, Vec2(point))}
                              : Rect{Vec2(point), Vec2(point)};
        }
        if (!shown)
            continue;
        framesAcross += shown->min.x < her.max.x && shown->max.x > her.min.x ? 1 : 0;
        if (!shown->Intersection(her.Expanded(kRoom * ScreenCanvas::PixelsPerUnit())).IsEmpty())
            ++framesBy;
    }
    EXPECT_GT(framesAcross, 0) << "it never passed across her";
    EXPECT_EQ(framesBy, 0);
}

// High as it flies, it passes close by the camera, above all as it climbs over her line of sight: so near the eye its
// figure swept across a third of the screen and read as a giant low over the plaza. It is drawn a bird's size wherever
// it flies, though still larger as it comes nearer.
TEST_F(PterosaurPresenterTest, ItIsDrawnABirdsSizeHoweverNearTheEyeItPasses) {
    constexpr std::array<Vec3, 5> kPlaces{{{0, 3, 24}, {0, 3, 8}, {16, 3, 28}, {-16, 3, 30}, {20, 3, 5}}};
    constexpr float kWidestShare = 0.25f; // of the screen's width
    EnterPark([] {
        SaveGrounds(
            {"Ground_0_1", "Ground_0_-1", "Ground_1_0", "Ground_2_0", "Ground_2_1", "Ground_1_1", "Ground_1_-1"});
    });
    const PterosaurPresenter& pterosaur = *Service<World>().FindAll<PterosaurPresenter>().at(0);
    const MeshRenderer& animal = *pterosaur.animation->GetObject().GetInChildren<MeshRenderer>();
    const Rect screen{{0, 0}, Vec2(ScreenCanvas::kWidth, ScreenCanvas::kHeight) * ScreenCanvas::PixelsPerUnit()};
    std::vector<Vec3> drawn;
    int framesWhole = 0;
    float widest = 0;
    for (int frame = 0; frame < 60 * 200; ++frame) {
        if (frame % (60 * 40) == 0)
            StandAt(kPlaces.at(frame / (60 * 40)));
        Step();
        const Camera& camera = *Camera::Main();
        PlaceVertices(animal, drawn);
        float left = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
        bool whole = true; // on the screen, so that none of it lies by the eye, where the width would run away
        for (const Vec3& at : drawn) {
            const Vec3 point = camera.WorldToScreen(at);
            whole = whole && point.z > 0 && screen.Contains(Vec2(point));
            left = std::min(left, point.x);
            right = std::max(right, point.x);
        }
        if (!whole)
            continue;
        ++framesWhole;
        widest = std::max(widest, (right - left) / screen.Size().x);
    }
    EXPECT_GT(framesWhole, 60 * 5) << "it was hardly ever in sight";
    EXPECT_LT(widest, kWidestShare);
}

} // namespace
} // namespace TWGame
