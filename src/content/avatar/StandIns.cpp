/*
 * Registers simple templates under the names "Models/Avatar" and "Models/BalanceCar": a figure of
 * plain shapes and a car that is only an animator. Names tie the parts together: Run turns the
 * joints that Ranger makes, and the states follow "Forward", "OnGround" and "BackToNormal".
 * AddCharacter instantiates both templates, looks up "Shovel" and "Fodder" in the figure and
 * requires an Animator on the car, which is why those objects exist though they have no shape
 * here.
 */
#include "content/avatar/StandIns.h"

#include "content/kit/Models.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"

namespace Content {

using namespace Engine;

namespace {

Model Ranger() {
    Model model;
    model.Joint("Body", "", {0, 0.9f, 0});
    // Limbs are given for the right side only, at positive x; JointPair and Mirror supply the
    // left.
    model.JointPair("Leg", "Body", {0.25f, 0.9f, 0});
    model.JointPair("Arm", "Body", {0.6f, 1.7f, 0});
    model.Box({0.4f, 0.9f, 0.45f}, Palette::Brown, 0.08f).At(0.25f, 0, 0).On("LegR").Mirror();
    model.Box({0.28f, 0.85f, 0.3f}, Palette::Peach, 0.08f).At(0.66f, 0.9f, 0).On("ArmR").Mirror();
    model.Box({1.05f, 1, 0.7f}, Palette::Orange, 0.15f).At(0, 0.8f, 0).On("Body");
    model.Ball(0.6f, Palette::Peach).At(0, 2.3f, 0).On("Body");
    model.Ball(0.09f, Palette::Ink, 5).At(0.22f, 2.3f, 0.53f).On("Body").Mirror();
    model.Cylinder(0.85f, 0.08f, Palette::Cream).At(0, 2.55f, 0).On("Body");
    model.Dome({0.58f, 0.5f, 0.58f}, Palette::Cream).At(0, 2.6f, 0).On("Body");
    return model;
}

void Run(float phase, Pose& pose) {
    const float swing = 50 * Wave(phase);
    // Each arm swings against the leg of its own side: with the wave at 1, LegL and ArmR stand at
    // 50, LegR and ArmL at -50.
    pose["LegL"].rotation.x = swing;
    pose["LegR"].rotation.x = -swing;
    pose["ArmL"].rotation.x = -swing;
    pose["ArmR"].rotation.x = swing;
    // Twice the phase, so the body bobs once for each step and not once for each pair.
    pose["Body"].offset.y = 0.12f + 0.1f * Wave(2 * phase);
}

void BuildStates(AnimatorController& states) {
    // At 0 "Forward" gives the rest pose and at 1 the full run. Both last 0.5 seconds, so the
    // blend keeps one length at every speed.
    states.Blend("Grounded", "Forward", {{0, {.seconds = 0.5f}}, {1, {.seconds = 0.5f, .pose = Run}}})
        .State("Airborne", {})
        .Action("TouchDino", {.seconds = 1})
        .Action("FeedDino", {.seconds = 1.25f})
        .Action("DigRelics", {.seconds = 3.3f})
        .Transition("Grounded", "Airborne", {Condition::Is("OnGround", 0)})
        .Transition("Airborne", "Grounded", {Condition::Is("OnGround", 1)})
        .Transition(AnimatorController::kAnyState, "Grounded", {Condition::Trigger("BackToNormal")});
}

} // namespace

void RegisterAvatarStandIns(Assets& assets) {
    assets.AddTemplate("Models/Avatar", [](Object& root) {
        AttachModel(root, "StandIn/Avatar", Ranger);
        root.FindDescendant("ArmR")->AddChild("Shovel");
        root.FindDescendant("ArmR")->AddChild("Fodder");
        root.Add<Animator>(AnimatorController::Shared("StandIn/Avatar", BuildStates));
    });
    assets.AddTemplate("Models/BalanceCar", [](Object& root) {
        root.Add<Animator>(AnimatorController::Shared("StandIn/Car", [](auto& states) { states.State("Idle", {}); }));
    });
}

} // namespace Content
