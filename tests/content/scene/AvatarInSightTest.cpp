#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SightLines.h"
#include "engine/render/View.h"
#include "engine/render/Visuals.h"
#include "playtest/career/Outings.h"
#include "support/NestTest.h"

#include <algorithm>

using namespace TWGame;

namespace {

constexpr char kGate[] = "Constructions_1_damen1";

class AvatarInSightTest : public NestTest {
protected:
    /// Lets the main camera fade what is in the way of what it keeps in sight, as it does when it draws, for a while.
    void Look(SightLines& sightLines, double seconds) {
        for (double now = 0; now < seconds; now += 0.05) {
            Step();
            const Camera& camera = *Camera::Main();
            const Vec3 eye = camera.GetObject().Position();
            const View view{.worldToClip = camera.ProjectionMatrix(Service<Screen>().Aspect()) * camera.ViewMatrix(),
                            .eye = eye};
            Visuals visuals = Visuals::InWorld(view, camera.cullingMask, Viewers::InWorld().scenery);
            sightLines.Apply(visuals, eye, camera.keepInSight, looked_ += 0.05);
        }
    }

    static bool IsFaded(const Object& object) {
        const auto& opacities = object.Require<MeshRenderer>().opacities;
        return std::ranges::any_of(opacities, [](float opacity) { return opacity < 1; });
    }

private:
    double looked_ = 0;
};

// South of the first nest's doorstep the heads of the gate's long-necked statues are drawn over the avatar's arm and
// the brim of its hat, not over its middle; on the doorstep nothing of the gate is drawn over it.
TEST_F(AvatarInSightTest, TheGatesStatueHeadsFadeWhereTheyAreDrawnOverTheAvatarsSide) {
    EnterPark([] {
        SaveNest({{"triceratops"}});
        SaveBuildings({kGate});
    });
    const Object& statues = ViewPart(kGate, "BuildingContainer/gate_1/Arch");
    const Vec3 doorstep = Playtest::NestDoorstep(kNest);
    SightLines sightLines;
    struct Case {
        const char* where;
        Vec3 offset;
        bool fades;
    };
    for (const auto& [where, offset, fades] :
         {Case{"under the teal head", {2.5f, 0, -5.5f}, true}, Case{"under the orange head", {-2.5f, 0, -6}, true},
          Case{"on the doorstep", {0, 0, 0}, false}}) {
        StandAt(doorstep + offset);
        Look(sightLines, 0.5);
        EXPECT_EQ(IsFaded(statues), fades) << where;
    }
}

} // namespace
