/*
 * Builds the sandbox scene from a few real tiles of the island plan and makes launch options that
 * start in it, in the paddock or in the yard. In the sandbox scene a figure and a crowd walk on
 * three joined tiles, while a fourth stays hidden until the figure steps on the pad. The pad then
 * raises that tile, opens the wall before it and rebuilds the navigation surface, so BuildScene
 * has to create the tiles before it can fill in the pad's references.
 */
#include "sandbox/Sandbox.h"

#include "app/Layers.h"
#include "app/ui/BaseDialog.h"
#include "content/island/IslandPlan.h"
#include "content/island/Land.h"
#include "content/kit/Models.h"
#include "content/scene/Solids.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/async/Timers.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Sea.h"
#include "engine/tween/Tweens.h"
#include "sandbox/Figure.h"
#include "sandbox/Paddock.h"
#include "sandbox/Wanderer.h"
#include "sandbox/Yard.h"
#include "screens/Sampler.h"
#include "world/joystick/TouchController.h"

#include <algorithm>
#include <array>

namespace Sandbox {

using namespace Content;
using namespace Content::Island;
using namespace Engine;
using namespace TWGame;

namespace {

constexpr char kScene[] = "SandboxScene";
constexpr int kCrowdSize = 16;
constexpr std::array kCrowdModels{"Cat_B_Casual_C", "Dog_A_Casual_B", "Chicken_Casual_A", "Rabbit_Gardener",
                                  "Frog_Swimmer"};
constexpr int kWalking = 1; // the state of a visitor's animator
constexpr float kRiseDepth = 14;
constexpr float kRiseSeconds = 0.8f;

// Raises the last tile the first time that the figure steps on it, and opens the dialog every time.
class Pad : public Component {
public:
    Ref<Object> newTile;
    Ref<Object> wallInBetween;
    Ref<NavSurface> surface;
    Ref<BaseDialog> dialog;

    void OnTriggerEnter(Collider& /*other*/) override {
        // Comes before the early return, so the dialog opens on later steps too.
        dialog->ShowWithScale();
        // An active tile has risen or is still rising, so a second step does not start the tween
        // again.
        if (newTile->IsActive())
            return;
        // With From() the given height is the start and the tile's own height the end: a tile at 0
        // rises from -14 to 0 in 0.8 seconds.
        Tweens::MoveY(newTile->SetActive(true), newTile->Position().y - kRiseDepth, kRiseSeconds)
            .From()
            .OnComplete([this] {
                // Only once the tile is at rest does the wall go, so the figure cannot step out
                // over the gap. The surface is built after that, so that it takes in the tile at
                // its final height and the open passage.
                wallInBetween->SetActive(false);
                surface->Build();
            });
    }
};

Vec3 MiddleOfRoad(const GroundPlan& ground) {
    return ground.Origin() + AtHeight(ground.roads.front().Center(), kWalkHeight);
}

// Walls off each side that is not in `open`. Two tiles join only if both leave their shared side
// open. A wall is named after its side, which lets BuildScene find one again.
Object& AddTile(Object& scene, const GroundPlan& ground, std::initializer_list<Side> open) {
    Object& tile = scene.AddChild(ground.id, ground.Origin());
    AddLand(tile, ground);
    for (const Side side : Island::kSides) {
        if (std::ranges::count(open, side) > 0)
            continue;
        Object& wall = tile.AddChild(std::string(TWGame::SideName(side)));
        AddBaseWall(wall, ground, side);
        AddColliderWall(wall, side);
    }
    return tile;
}

void AddFigure(Object& scene, Vec3 position) {
    Object& root = scene.AddChild(kFigureName, position).SetLayer(Layers::kAvatar);
    // The capsule is 3 high with its centre at 1.5, which puts the feet at the root's origin, the
    // point that is placed on the road.
    root.Add<Collider>(CapsuleShape{0.7f, 3}, Vec3(0, 1.5f, 0));
    Object& character = root.AddChild("Character");
    auto& figure = character.Add<Figure>();
    // The body sits on the root and the controller on the child, so the controller needs this link
    // to move the whole figure.
    figure.actorRigidbody = root.Add<RigidBody>();
    figure.animator = Instantiate("Models/Avatar", &character).GetInChildren<Animator>();
    figure.animator->SetBool("OnGround", true);
    figure.moveSpeedMultiplier = 1.8f;
    character.Add<TouchController>().SetNeedTouchRespond(true);
    // Hangs on the root beside the character, so it follows the figure without taking on turns of
    // the character alone.
    root.AddChild("Camera", {0, 35, -42}).SetTag(Camera::kMainTag).SetLocalEuler({36, 0, 0}).Add<Camera>();
}

void AddCrowd(Object& scene, const std::vector<const GroundPlan*>& grounds) {
    // One list of road middles serves all walkers, and it is complete before the first of them is
    // made.
    auto points = std::make_shared<std::vector<Vec3>>();
    for (const GroundPlan* ground : grounds) {
        for (const Rect& road : ground->roads)
            points->push_back(ground->Origin() + AtHeight(road.Center(), kWalkHeight));
    }
    for (int i = 0; i < kCrowdSize; ++i) {
        // Walkers start in turn on the first two grounds, so at least two must be given. The
        // offset along the road runs from -5 for the first to 2.5 for the last, which leaves 1
        // between neighbours on the same tile.
        const Vec3 start = MiddleOfRoad(*grounds[i % 2]) + kForward * (static_cast<float>(i) * 0.5f - 5);
        Object& walker = scene.AddChild("Walker", start);
        Instantiate(kCrowdModels[i % kCrowdModels.size()], &walker).Require<Animator>().SetInteger("state", kWalking);
        walker.Add<NavAgent>();
        walker.Add<Wanderer>(points);
    }
}

Model PadModel() {
    Model model;
    model.Cylinder(1.7f, 0.1f, Palette::White, 16);
    // Narrower and thicker than the white disc, so it shows on top with a white rim of 0.3 around
    // it.
    model.Cylinder(1.4f, 0.16f, Palette::Gold, 16);
    return model;
}

void BuildScene(Object& scene) {
    const IslandPlan& island = Service<IslandPlan>();
    // The plan must hold a slope with one neighbour below it and two in a row above it, as all
    // four grounds are used without a further test.
    const GroundPlan& slope = *std::ranges::find(island.Grounds(), Form::Slope, &GroundPlan::form);
    const GroundPlan& foot = *island.Neighbour(slope, Side::Down);
    const GroundPlan& top = *island.Neighbour(slope, Side::Up);
    const GroundPlan& beyond = *island.Neighbour(top, Side::Up);

    scene.AddChild("Sea").Add<Sea>();
    AddTile(scene, foot, {Side::Up});
    AddTile(scene, slope, {Side::Up, Side::Down});
    Object& topTile = AddTile(scene, top, {Side::Down});
    AddFigure(scene, MiddleOfRoad(foot));
    // The tile beyond is among the places to wander to although it is still hidden, but nobody
    // starts there, since only the first two grounds are used for that.
    AddCrowd(scene, {&foot, &top, &beyond});

    Object& volume = AddVolume(scene, kTriggerName, "", MiddleOfRoad(top), {2, 2, 2});
    AttachModel(volume.AddChild("Model"), "Sandbox/Pad", PadModel);
    auto& pad = volume.Add<Pad>();
    // Its lower side is left open because the top tile's upper wall already closes the passage.
    // That one wall is all the pad has to remove.
    pad.newTile = AddTile(scene, beyond, {Side::Down}).SetActive(false);
    pad.wallInBetween = topTile.Child(TWGame::SideName(Side::Up));
    pad.surface = scene.Add<NavSurface>(AgentTypes::kHumanoid);
    pad.dialog = Instantiate("Sampler/List", &scene).Require<BaseDialog>();
    // Puts the first build off with a timer instead of running it while the scene is still being
    // assembled. The surface is captured by value, since `pad` is a local reference.
    After(scene, 0, [surface = pad.surface] { surface->Build(); });
}

// Changes only the data folder, the preparation and the first scene; the caller's other options
// pass through. The template has to be registered under the same name as firstScene, and the plain
// function pointer can be captured by value for a later call.
Launch::LaunchOptions InScene(Launch::LaunchOptions options, void (*build)(Object&)) {
    options.dataFolder.clear();
    options.prepare = [build] {
        Screens::RegisterSamplers(Service<Assets>());
        Service<Assets>().AddTemplate(kScene, build);
    };
    options.firstScene = kScene;
    return options;
}

} // namespace

Launch::LaunchOptions InSandbox(Launch::LaunchOptions options) {
    return InScene(std::move(options), BuildScene);
}

Launch::LaunchOptions InPaddock(Launch::LaunchOptions options) {
    return InScene(std::move(options), BuildPaddock);
}

Launch::LaunchOptions InYard(Launch::LaunchOptions options) {
    return InScene(std::move(options), BuildYard);
}

} // namespace Sandbox
