#include "dinos/pterosaur/PterosaurPresenter.h"

#include "engine/scene/World.h"
#include "support/ParkTest.h"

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

} // namespace
} // namespace TWGame
