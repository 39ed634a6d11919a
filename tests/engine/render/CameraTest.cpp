#include "engine/render/Camera.h"

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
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

// A shifted lens moves the whole picture by its share of the screen, and screen points still lead back to the world.
TEST_F(CameraTest, AShiftedLensMovesThePictureButNotTheEye) {
    Camera& camera = Object::Create("Camera").SetPosition({0, 35, -42}).SetLocalEuler({40, 0, 0}).Add<Camera>();
    const Vec3 northEast{2, 0, 2};
    const Vec2 shift{-0.1F, 0.05F};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        camera.lensShift = Vec2(0);
        const Vec3 centred = camera.WorldToScreen(northEast);
        camera.lensShift = shift;
        const Vec3 onScreen = camera.WorldToScreen(northEast);
        const Vec2 size = Vec2(camera.WorldToScreen(northEast) - centred) / shift;
        EXPECT_NEAR(onScreen.z, centred.z, 0.001F);
        EXPECT_NEAR(size.x / size.y, Service<Screen>().Aspect(), 0.001F) << "by its share of each side";
        EXPECT_NEAR(size.y, Service<Screen>().Size().y, 0.5F);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), northEast), 0.001F);
        const Ray ray = camera.ScreenToRay(onScreen);
        EXPECT_LT(AngleBetween(ray.direction, northEast - ray.origin), 0.1F);
    }
}

// A zoomed lens draws the picture smaller about the middle of the screen, before its shift, and screen points still
// lead back to the world: the renderer and the code that places things over the park see one picture.
TEST_F(CameraTest, AZoomedLensDrawsThePictureSmallerAboutTheMiddleButKeepsTheEye) {
    Camera& camera = Object::Create("Camera").SetPosition({0, 35, -42}).SetLocalEuler({40, 0, 0}).Add<Camera>();
    const Vec3 northEast{2, 0, 2};
    const Vec2 size = Service<Screen>().Size();
    const Vec2 shift{0, 0.2F};
    constexpr float kZoom = 0.8F;
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        camera.lensShift = Vec2(0);
        camera.lensZoom = 1;
        const Vec3 plain = camera.WorldToScreen(northEast);
        camera.lensShift = shift;
        camera.lensZoom = kZoom;
        const Vec3 onScreen = camera.WorldToScreen(northEast);
        const Vec2 expected = size / 2.0F + (Vec2(plain) - size / 2.0F) * kZoom + shift * size;
        EXPECT_LT(glm::distance(Vec2(onScreen), expected), 0.01F);
        EXPECT_NEAR(onScreen.z, plain.z, 0.001F);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), northEast), 0.001F);
        const Ray ray = camera.ScreenToRay(onScreen);
        EXPECT_LT(AngleBetween(ray.direction, northEast - ray.origin), 0.1F);
    }
}

} // namespace
