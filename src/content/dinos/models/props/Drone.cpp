/*
 * Builds two models that share one origin, a flying carrier and the crate it holds, and defines
 * the clips that move them. Heights on the carrier are derived from the crate's side of 3.6, so a
 * change to that number lifts the hull, the rotors and the grips to match. The model functions
 * create named joints and the pose functions drive those same names, so a joint renamed in one
 * place has to be renamed in the other. Registration at the end ties each model to its controller.
 */
#include "content/dinos/models/props/Props.h"
#include "content/kit/AnimatedModels.h"
#include "engine/anim/Animator.h"

namespace Content::Dinos {

using namespace Engine;
using namespace Palette;

namespace {

constexpr float kCrateSide = 3.6f;
constexpr float kHullHeight = kCrateSide + 1.3f;
constexpr float kRotorReach = 2.5f;
constexpr float kOpenGrip = 40; // degrees

void AddRotor(Model& model, const std::string& joint, float forward) {
    // Joints are placed in the space of the whole model, not relative to their parent: the hull is
    // at 4.9 and this hub at 4.9 + 0.45 = 5.35.
    const Vec3 hub(kRotorReach, kHullHeight + 0.45f, forward);
    model.JointPair(joint, "Hull", hub);
    model
        .Group([&] {
            model.Rod({0.6f, kHullHeight, 0.3f * forward}, hub - Vec3(0, 0.3f, 0), 0.17f, Slate);
            model.Cylinder(0.3f, 0.6f, White, 6).At(hub - Vec3(0, 0.55f, 0));
            model.Torus(1.35f, 0.13f, Orange, 12, 4).At(hub);
            model.Rod(hub - Vec3(1.3f, 0.12f, 0), hub + Vec3(1.3f, -0.12f, 0), 0.05f, Slate, 3);
        })
        .On("Hull")
        .Mirror();
    // Only the blades go on the rotor joint, so the strut and the ring stay still on the hull. The
    // shift by 0.58 has to come before Around for the blades to radiate from the axis, and the
    // move to the hub after it.
    model.Box({0.34f, 0.05f, 1.15f}, Charcoal).At(0, 0.08f, 0.58f).Around(3).At(hub).On(joint + "R").Mirror();
}

Model Drone() {
    Model model;
    model.Joint("Hull", "", {0, kHullHeight, 0});
    model
        .Group([&] {
            const auto painter = [](int band, int) { return band == 0 ? Slate : band == 2 ? Orange : White; };
            model.Lathe({{0.7f, -0.7f}, {1.3f, -0.4f}, {1.5f, 0}, {1.42f, 0.35f}, {0.9f, 0.7f}}, painter, 10);
            model.Dome({0.7f, 0.5f, 0.7f}, Sky).At(0, 0.68f, 0);
            model.Ball(0.22f, Ink, 6).At(0.4f, 0.25f, -1.3f).Mirror();
        })
        .At(0, kHullHeight, 0)
        .On("Hull");
    AddRotor(model, "FrontRotor", kRotorReach);
    AddRotor(model, "RearRotor", -kRotorReach);
    const float side = kCrateSide / 2;
    model.JointPair("Grip", "Hull", {0.7f, kHullHeight - 0.5f, 0});
    // The tube starts exactly at its joint, so it pivots at the upper end. Its tip meets the
    // crate's side at x 1.8, 1.1 below the top. Opened by 40 degrees, the tip swings out to about
    // (2.76, 3.65), clear of the side and just above the crate.
    model
        .Tube({{0.7f, kHullHeight - 0.5f, 0},
               {side + 0.3f, kCrateSide + 0.35f, 0},
               {side + 0.45f, kCrateSide - 0.6f, 0},
               {side, kCrateSide - 1.1f, 0}},
              0.22f, 0.14f, Yellow)
        .On("GripR")
        .Mirror();
    return model;
}

Model Crate() {
    constexpr int kPlanks = 5;
    const float side = kCrateSide / 2;
    const float plank = kCrateSide / kPlanks;
    Model model;
    model.Joint("Crate", "", {0, 0, 0});
    model
        .Group([&] {
            // The planks are 3.6 / 5 = 0.72 high and start 0.03 low, so the last one ends at 3.57.
            // They stay 0.1 inside the crate's sides, which leaves the posts and rails standing
            // out.
            for (int i = 0; i < kPlanks; ++i) {
                model.Box({kCrateSide - 0.2f, plank, kCrateSide - 0.2f}, i % 2 == 0 ? WoodLight : Tan)
                    .At(0, plank * i - 0.03f, 0);
            }
            model
                .Group([&] {
                    model.Box({0.42f, kCrateSide + 0.04f, 0.42f}, WoodDark).At(side - 0.17f, 0, side - 0.17f);
                    model.Box({kCrateSide - 0.4f, 0.4f, 0.3f}, Wood)
                        .At(0, 0, side - 0.15f)
                        .Repeat(2, {0, kCrateSide - 0.4f, 0});
                    // A three-toed footprint says what is inside.
                    model
                        .Extrude({{0, -0.85f},
                                  {0.42f, -0.5f},
                                  {0.95f, 0.5f},
                                  {0.28f, 0},
                                  {0, 0.95f},
                                  {-0.28f, 0},
                                  {-0.95f, 0.5f},
                                  {-0.42f, -0.5f}},
                                 0.08f, Red)
                        .At(0, side, side - 0.08f);
                })
                .Around(4);
            model.Disc(0.2f, Mud, 6).At(-0.7f, kCrateSide, 0.45f).Repeat(3, {0.7f, 0, 0}).MirrorZ();
        })
        .On("Crate");
    return model;
}

/// Each second of a clip holds a whole number of turns of the rotors, so that it loops.
PoseClip Hover(float grip) {
    return {.seconds = 1, .pose = [grip](float phase, Pose& pose) {
                for (const char* rotor : {"FrontRotorR", "FrontRotorL", "RearRotorR", "RearRotorL"}) {
                    pose[rotor].rotation.y = 3 * 360 * phase;
                }
                pose["Hull"].offset.y = 0.06f * Wave(phase);
                pose["GripR"].rotation.z = grip;
                pose["GripL"].rotation.z = -grip;
            }};
}

void DefineDrone(AnimatorController& controller) {
    // No transition leads back to "Carry", so the grips stay open once the trigger has fired.
    controller.State("Carry", Hover(0))
        .State("PutDown", Hover(kOpenGrip))
        .Transition("Carry", "PutDown", {Condition::Trigger("PutDown")});
}

// The shaking builds up until phase 0.7 and the swelling runs from 0.75 to the end, where the
// scale is 1.14.
void Rattle(float phase, Pose& pose) {
    const float strength = Ramp(phase, 0, 0.7f);
    const float swell = 0.14f * Ramp(phase, 0.75f, 1);
    // The wave is squared to keep the offset from going negative, so the crate hops up but does
    // not sink into the ground.
    pose["Crate"] = {.offset = {0, 0.35f * strength * Wave(2 * phase) * Wave(2 * phase), 0},
                     .rotation = {0, 5 * strength * Wave(3 * phase), 9 * strength * Wave(4 * phase)},
                     .scale = Vec3(1 + swell)};
}

void DefineCrate(AnimatorController& controller) {
    constexpr float kUntilItBursts = 1.05f; // seconds
    controller.State("Still", {}).Action("Shake", {.seconds = kUntilItBursts, .pose = Rattle, .loops = false}, 0.05f);
}

} // namespace

void RegisterDrone() {
    AddAnimatedTemplate("Props/Drone", Drone, {"Props/Drone", DefineDrone});
    AddAnimatedTemplate("Props/Crate", Crate, {"Props/Crate", DefineCrate});
}

} // namespace Content::Dinos
