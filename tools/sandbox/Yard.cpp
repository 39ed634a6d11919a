/*
 * Assembles the yard in code: sea and floor first, then the walkers, the crate with its pad, the
 * posts and the camera. The helpers return the objects they make so that later steps can link
 * them: the dog's target is the cat, and the posts' component turns the arrow made for the crate.
 * Heights are measured from kWalkHeight, the top of the floor.
 */
#include "sandbox/Yard.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "content/guide/GuideArrow.h"
#include "content/island/GroundPlan.h"
#include "content/kit/Models.h"
#include "content/scene/Solids.h"
#include "engine/assets/Assets.h"
#include "engine/async/Timers.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Sea.h"
#include "sandbox/Probes.h"

namespace Sandbox {

using namespace Content;
using namespace Engine;
using namespace TWGame;
using Island::kWalkHeight;

namespace {

constexpr Vec3 kYard{22, kWalkHeight, 36};
constexpr Vec2 kPostCorner{8, 14};
constexpr Vec3 kCrate{1.5f};
constexpr float kPadRadius = 1.2f;

Vec3 OnFloor(float x, float z) {
    return {x, kWalkHeight, z};
}

/// An object that shows the one shape that `build` adds.
Object& AddThing(Object& scene, const std::string& name, Vec3 position, const std::function<void(Model&)>& build) {
    Object& thing = scene.AddChild(name, position);
    // The lambda holds `build` by reference, so it can be called only while AddThing is running.
    AttachModel(thing, "Yard/" + name, [&build] {
        Model model;
        build(model);
        return model;
    });
    return thing;
}

void AddFloor(Object& scene) {
    AddThing(scene, "Lawn", Vec3(0), [](Model& model) { model.Box(kYard, Palette::Cliff).Top(Palette::Grass); });
    // Half of kWalkHeight is the middle of a box that tall, which puts its top level with what
    // OnFloor returns.
    AddSolidBox(scene, "Floor", kUp * kWalkHeight / 2.0f, kYard);
    AddWalkway(scene, AgentTypes::kHumanoid, OnFloor(0, 0), {kYard.x, kYard.z});
    // The zero delay leaves the build to the timers, so the rest of BuildYard can add its objects
    // first. The Ref keeps hold of the surface until then.
    After(scene, 0, [surface = Ref(scene.Add<NavSurface>(AgentTypes::kHumanoid))] { surface->Build(); });
}

Object& AddWalker(Object& scene, std::string name, const char* model, Vec3 position) {
    Object& walker = scene.AddChild(std::move(name), position);
    Instantiate(model, &walker);
    return walker;
}

void AddWalkers(Object& scene) {
    Object& cat = AddWalker(scene, "Cat", "Cat_B_Casual_C", OnFloor(-4, 4));
    cat.Add<NavAgent>();
    cat.Add<QorPlayer>();
    AddWalker(scene, "Dog", "Dog_A_Casual_B", OnFloor(6, 8)).Add<TestAI>().target = cat;
    Object& chicken = AddWalker(scene, "Chicken", "Chicken_Casual_A", OnFloor(6, -10));
    chicken.Add<NavAgent>();
    chicken.Add<QXTest1Presenter>().currentDestinationPosition = OnFloor(-4, 12);
}

Object& AddCrate(Object& scene) {
    Object& crate = AddThing(scene, "Crate", OnFloor(0, -6), [](Model& model) { model.Box(kCrate, Palette::Wood); });
    crate.SetTag(TWConstant::PLAYER_TAG).SetLayer(Layers::kAvatar);
    // The collider's centre is raised by 0.75, half the crate, so that its underside meets the
    // object's origin on the floor.
    crate.Add<Collider>(BoxShape{kCrate}, kUp * kCrate.y / 2.0f);
    crate.Add<RigidBody>();
    crate.Add<GravityController>();
    crate.Add<QorTest>();

    Object& pad =
        AddThing(scene, "Pad", OnFloor(0, -3), [](Model& model) { model.Cylinder(kPadRadius, 0.1f, Palette::Gold); });
    // The trigger is a 2.4 cube raised by 1.2, so it stands on the floor and spans the pad's full
    // width. It begins at z = -4.2 and the crate ends at z = -5.25, so the two start apart.
    AddVolume(pad, "Trigger", "", kUp * kPadRadius, Vec3(2 * kPadRadius)).Add<QXTest2Presenter>();
    return crate;
}

void AddPosts(Object& scene, Object& arrow) {
    // `east` and `north` are signs that choose a corner: (-1, 1) gives x = -8, z = 14, inside the
    // lawn's edges at -11 and 18. The calls below go round clockwise as seen from above.
    const auto post = [&scene](float east, float north) -> Object& {
        return AddThing(scene, "Post", OnFloor(east * kPostCorner.x, north * kPostCorner.y),
                        [](Model& model) { model.Cone(0.8f, 2.5f, Palette::Red); });
    };
    auto& pointing = scene.Add<QorTest2>();
    pointing.o1 = post(-1, 1);
    pointing.o2 = post(1, 1);
    pointing.o3 = post(1, -1);
    pointing.o4 = post(-1, -1);
    pointing.targetObj = arrow;
}

} // namespace

void BuildYard(Object& scene) {
    scene.AddChild("Sea").Add<Sea>();
    AddFloor(scene);
    AddWalkers(scene);
    // Read from the inside out: the crate has to exist before its arrow, and the arrow before the
    // posts that steer it.
    AddPosts(scene, AddGuideArrow(AddCrate(scene)));
    // Pitched down by 40 degrees from a height of 46, the line of sight reaches height 0 about 55
    // units ahead, near z = 5, close to the yard's middle.
    scene.AddChild("Camera", {0, 46, -50}).SetTag(Camera::kMainTag).SetLocalEuler({40, 0, 0}).Add<Camera>();
}

} // namespace Sandbox
