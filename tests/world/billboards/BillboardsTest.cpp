/*
 * Tests two components for panels in the world by stepping frames: one hides its panel at the
 * start and fades it, the other pitches its panel toward the tagged camera.
 */
#include "app/Tags.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"
#include "world/billboards/BaseBillBoard.h"
#include "world/billboards/FaceToCamera.h"

using namespace TWGame;

namespace {

using BillboardsTest = EngineTest;

TEST_F(BillboardsTest, StartsHiddenAndStaysUpWhenShownAgainWhileFading) {
    Object& panel = Object::Create("Billboard");
    auto& billboard = panel.Add<BaseBillBoard>();
    billboard.canvasGroup = panel.Add<CanvasGroup>();
    Step();
    EXPECT_FALSE(panel.IsActive());

    billboard.Show();
    Run(0.3);
    billboard.Dismiss();
    Step();
    billboard.Show();
    // Longer than a whole fade, so one that Show failed to cancel would have hidden the panel by
    // now.
    Run(0.3);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(billboard.canvasGroup->alpha, 1);

    billboard.Dismiss();
    Run(0.2);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(BillboardsTest, TiltsTowardTheCameraButNeverTurnsSideways) {
    Object& panel = Object::Create("Panel");
    panel.Add<FaceToCamera>();
    Step();
    Object::Create("Camera").SetTag(TWConstant::MINI_GAME_CAMERA_TAG).SetPosition({6, 10, -8}).Add<Camera>();
    Step();

    // The camera stands 10 up and sqrt(36 + 64) = 10 away along the floor, hence 45 degrees; its 6
    // to the side must add no yaw.
    EXPECT_LT(AngleBetween(panel.Rotation(), Euler(45, 0, 0)), 0.1f);
}

} // namespace
