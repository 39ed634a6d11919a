#include "engine/render/Camera.h"

#include "engine/scene/Object.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, EastIsRightNorthIsUpAndScreenPointsLeadBackToTheWorld) {
    Camera& camera = Object::Create("Camera").SetPosition({0, 35, -42}).SetLocalEuler({40, 0, 0}).Add<Camera>();
    const Vec3 northEast{2, 0, 2};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 onScreen = camera.WorldToScreen(northEast);
        EXPECT_GT(onScreen.x, 270);
        EXPECT_GT(onScreen.y, 480);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), northEast), 0.001F);
        const Ray ray = camera.ScreenToRay(onScreen);
        EXPECT_LT(AngleBetween(ray.direction, northEast - ray.origin), 0.1F);
    }
}

} // namespace
