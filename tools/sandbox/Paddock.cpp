/*
 * Builds a small scene in which two dinosaurs roam a single meadow with sea around it. The ground
 * comes from the island plan, but it is laid at the scene's origin instead of its place on the
 * island, so the roamers, the listener and the camera can all use coordinates around zero.
 */
#include "sandbox/Paddock.h"

#include "app/Tags.h"
#include "content/island/IslandPlan.h"
#include "content/island/Land.h"
#include "dinos/creatures/DinosaurBase.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Sea.h"

namespace Sandbox {

using namespace Content::Island;
using namespace TWGame;

namespace {

constexpr char kGround[] = "Ground_9_-3"; // a wide meadow without a gateway
constexpr float kRange = 4;
constexpr float kRoamerOffset = 3;

void AddMeadow(Object& scene) {
    const IslandPlan& island = Service<IslandPlan>();
    const GroundPlan& ground = island.Ground(kGround);
    AddLand(scene, ground);
    AddLevel2(scene, ground);
    for (const Side side : TWGame::kSides) {
        AddBaseWall(scene, ground, side);
        AddColliderWall(scene, side);
        // Only sides with a neighbouring nest get this barrier; the two walls above go on all
        // sides.
        if (island.NestNeighbour(ground, side))
            AddNestBarrier(scene, ground, side);
    }
    // The floor is looked up by name, so the land must have been added first.
    scene.Child("Floor").SetTag(TWConstant::GROUND_TAG);
}

} // namespace

void BuildPaddock(Object& scene) {
    scene.AddChild("Sea").Add<Sea>();
    AddMeadow(scene.AddChild("Meadow"));
    Object& middle = scene.AddChild("Middle", kUp * kWalkHeight);
    middle.Add<AudioListener>();
    // The two start at x -3 and 3, inside the radius of 4 around the middle object that both take
    // as the centre of their roaming.
    for (const auto& [key, x] :
         {std::pair("Roamers/Protoceratop", -kRoamerOffset), {"Roamers/Stegosaurus", kRoamerOffset}}) {
        auto& roamer = Instantiate(key, &scene).SetPosition({x, kWalkHeight, 0}).Require<DinosaurBase>();
        roamer.guiderCenter = middle;
        roamer.guiderRadius = kRange;
    }
    // From 32 up and 35 back, a downward tilt of 40 degrees meets height zero about 3 beyond the
    // middle.
    scene.AddChild("Camera", {0, 32, -35}).SetTag(Camera::kMainTag).SetLocalEuler({40, 0, 0}).Add<Camera>();
}

} // namespace Sandbox
