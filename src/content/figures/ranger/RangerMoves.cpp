// How the ranger moves, in and out of costume.
#include "content/figures/Limbs.h"
#include "content/figures/ranger/RangerModels.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Curve.h"

#include <algorithm>
#include <cmath>

namespace Content::Figures {

using namespace Engine;

namespace {

constexpr float kStrideSeconds = 0.48f;
constexpr float kHopSeconds = 0.6f;
constexpr float kHopHeight = 1.9f;
constexpr float kQuickFade = 0.08f;
// Shared by the pose and its events, so that the bursts of earth keep in step with the digging.
constexpr int kSpadefuls = 4;
/// How far through a spadeful the earth flies.
constexpr float kEarthFlies = 0.5f;

// The head looks to one side in the first half and to the other in the second, as the second
// envelope is subtracted. The same pose serves the costumes, so it also moves a tail and wings
// that the plain ranger lacks.
void Stand(float phase, Pose& pose) {
    const float breath = Wave(2 * phase);
    pose["Chest"].offset.y = 0.025f * breath;
    pose["Head"].rotation = {-5, 20 * (Envelope(phase, 0.15f, 0.45f, 0.08f) - Envelope(phase, 0.55f, 0.85f, 0.08f)), 0};
    pose["Tail"].rotation.y = 14 * breath;
    TurnPair(pose, "Arm", {0, 0, 3 + 2 * breath});
    TurnPair(pose, "Forearm", {-16, 0, 0});
    TurnPair(pose, "Wing", {0, 10 * breath, 0});
    Blink(pose, phase, 0.5f);
}

void Run(float phase, Pose& pose) {
    SwingLimbs(pose, phase, 55, 55);
    // The knees take turns, half a cycle apart (0.35 and 0.85). Cutting off negative values keeps
    // them from bending forwards: the bend never falls below 10 degrees.
    pose["ShinR"].rotation.x = 10 + 70 * std::max(0.0f, Wave(phase + 0.35f));
    pose["ShinL"].rotation.x = 10 + 70 * std::max(0.0f, Wave(phase + 0.85f));
    // Squaring makes the body rise twice in a stride, once for each step, and never sink below its
    // rest height.
    pose["Body"].offset.y = 0.2f * Wave(phase) * Wave(phase);
    pose["Body"].rotation.x = 9;
    pose["Chest"].rotation.y = 10 * Wave(phase);
    pose["Head"].rotation = {-12, -8 * Wave(phase), 0};
    pose["Hat"].rotation.x = 3 * Wave(2 * phase);
    pose["Tail"].rotation.y = -24 * Wave(phase - 0.15f);
    TurnPair(pose, "Arm", {0, 0, 12});
    TurnPair(pose, "Forearm", {-70, 0, 0});
    TurnPair(pose, "Braid", {20, 0, 18 * Wave(2 * phase)});
    TurnPair(pose, "Wing", {0, 24 * Wave(2 * phase), 0});
}

// Run has to come first: the roll to the side is then added on an axis that Run leaves alone.
void Waddle(float phase, Pose& pose) {
    Run(phase, pose);
    pose["Body"].rotation.z = 7 * Wave(phase + 0.25f);
}

void Hop(float phase, Pose& pose) {
    // A parabola that is 0 at take-off and landing and 1 halfway. At phase 0.25 it is 0.75, which
    // lifts the body by 1.425.
    const float arc = 4 * phase * (1 - phase);
    pose["Body"].offset.y = kHopHeight * arc;
    pose["Body"].rotation.x = Lerp(14.0f, -6.0f, phase);
    pose["LegR"].rotation.x = -85 * arc;
    pose["LegL"].rotation.x = 35 * arc;
    pose["ShinR"].rotation.x = 35 * arc;
    pose["ShinL"].rotation.x = 75 * arc;
    pose["Hat"].offset.y = 0.3f * Envelope(phase, 0.35f, 1, 0.3f);
    TurnPair(pose, "Arm", {0, 0, 95 * arc});
    TurnPair(pose, "Braid", {0, 0, 50 * arc});
}

void Fall(float phase, Pose& pose) {
    SwingLimbs(pose, phase, 28, 20);
    TurnPair(pose, "Arm", {0, 0, 100});
    TurnPair(pose, "Shin", {30, 0, 0});
    TurnPair(pose, "Braid", {0, 0, 60});
    pose["Hat"].offset.y = 0.22f;
}

void Pet(float phase, Pose& pose) {
    // Everything below is scaled by this, so the limbs ease out of the rest pose and back into it
    // at the ends. At full reach the eyes are narrowed to 0.35 of their height.
    const float reach = Envelope(phase, 0, 1, 0.2f);
    pose["Body"].offset.y = 0.1f * reach;
    pose["Chest"].rotation = Vec3(12, -22, 0) * reach;
    pose["Head"].rotation = Vec3(-18, 18, 9) * reach;
    pose["Eyes"].scale.y = 1 - 0.65f * reach;
    pose["ArmR"].rotation = Vec3(-118 + 20 * Wave(3 * phase), 20, 0) * reach;
    // The forearm follows the upper arm by 0.15 of a stroke, which makes the hand trail.
    pose["ForearmR"].rotation.x = 16 * Wave(3 * phase - 0.15f) * reach;
    pose["ArmL"].rotation = Vec3(25, 0, -25) * reach;
    pose["LegL"].rotation.x = 25 * reach;
    pose["ShinL"].rotation.x = 40 * reach;
}

/// Draws the pail back, then swings it up so that the fodder flies out.
void Feed(float phase, Pose& pose) {
    const float hold = Envelope(phase, 0, 1, 0.12f);
    // Negative values draw the pail back: -0.4 tips it by -22 degrees. The two peaks of 1, at 0.48
    // and 0.7, shake the fodder out twice.
    const float toss =
        Curve<float>{{0.1f, 0}, {0.3f, -0.4f}, {0.48f, 1}, {0.6f, 0.7f}, {0.7f, 1}, {0.95f, 0}}.At(phase);
    // Cut off at zero, so the body rises with the swing but does not sink while the pail is drawn
    // back.
    pose["Body"].offset.y = 0.15f * std::max(0.0f, toss);
    pose["Chest"].rotation.x = -10 * toss;
    pose["PailGrip"] = {.offset = Vec3(0, 0.4f, 0.2f) * toss, .rotation = {55 * toss, 0, 0}};
    TurnPair(pose, "Arm", Vec3(-62 - 35 * toss, -14, 0) * hold);
    TurnPair(pose, "Forearm", Vec3(-20, 0, 0) * hold);
}

void Dig(float phase, Pose& pose) {
    // Splits the clip into equal spadefuls: phase 0.3 gives 1.2, which is 0.2 of the way through
    // the second. Both curves are 0 at the two ends of a beat, so the spadefuls join smoothly.
    const float beat = std::fmod(phase * kSpadefuls, 1.0f);
    const float thrust = Curve<float>{{0, 0}, {0.22f, 1}, {0.42f, 1}, {0.62f, 0}}.At(beat);
    // The fling starts at 0.38, before the thrust lets go at 0.42, so the spade goes from one into
    // the other without a pause.
    const float fling = Curve<float>{{0.38f, 0}, {0.66f, 1}, {1, 0}}.At(beat);
    pose["Body"].offset.y = -0.08f * thrust;
    pose["Chest"].rotation = {6 + 22 * thrust - 14 * fling, 30 * fling, 0};
    pose["Head"].rotation.x = -8 * thrust;
    pose["ShovelGrip"] = {.offset = {0, 0.1f * fling, 0}, .rotation = {-42 - 16 * thrust - 40 * fling, -22, 0}};
    pose["ArmR"].rotation = {-48 - 10 * fling, -42, 0};
    pose["ArmL"].rotation = {-70, 38, 0};
    pose["LegL"].rotation.x = -22 - 14 * thrust;
    pose["ShinL"].rotation.x = 22 + 14 * thrust;
    pose["LegR"].rotation.x = 14;
    TurnPair(pose, "Forearm", {-20, 0, 0});
}

PoseClip Digging() {
    PoseClip clip{.seconds = 3.3f, .pose = Dig, .loops = false};
    for (int spadeful = 0; spadeful < kSpadefuls; ++spadeful) {
        // The events fall at phases 0.125, 0.375, 0.625 and 0.875, each halfway through its
        // spadeful, while the fling is rising.
        clip.events.push_back({(spadeful + kEarthFlies) / kSpadefuls, "PlayShoveParticle"});
    }
    return clip;
}

// Blends by "Forward" from standing at 0 to full stride at 1. The stride is passed in, so that the
// ranger and the costumes can share this set-up.
void DefineGrounded(AnimatorController& controller, void (*stride)(float, Pose&)) {
    // The clips of a blend share their phase: without the middle one, the first steps would be as slow as a breath.
    const PoseClip ready{.seconds = 0.7f};
    controller.Blend(
        "Grounded", "Forward",
        {{0, {.seconds = 5, .pose = Stand}}, {0.1f, ready}, {1, {.seconds = kStrideSeconds, .pose = stride}}});
}

void DefineRanger(AnimatorController& controller) {
    DefineGrounded(controller, Run);
    // A hop follows "OnAcross" both ways. Falling also asks for "Jump" below -1, so leaving the
    // ground is not the whole test. "BackToNormal" leads to "Grounded" from whatever state is
    // playing, which lets an action be cut short.
    controller.State("Airborne", {.seconds = 0.5f, .pose = Fall})
        .State("Hop", {.seconds = kHopSeconds, .pose = Hop})
        .Action("TouchDino", {.seconds = 1.2f, .pose = Pet, .loops = false})
        .Action("FeedDino", {.seconds = 1.25f, .pose = Feed, .loops = false}, kQuickFade)
        .Action("DigRelics", Digging())
        .Transition("Grounded", "Hop", {Condition::Is("OnAcross", 1)}, kQuickFade)
        .Transition("Hop", "Grounded", {Condition::Is("OnAcross", 0)}, kQuickFade)
        .Transition("Grounded", "Airborne", {Condition::Is("OnGround", 0), Condition::Below("Jump", -1)})
        .Transition("Airborne", "Grounded", {Condition::Is("OnGround", 1)}, kQuickFade)
        .Transition(AnimatorController::kAnyState, "Grounded", {Condition::Trigger("BackToNormal")});
}

} // namespace

Motion RangerMotion() {
    return {"Motion/Ranger", DefineRanger};
}

Motion CostumeMotion() {
    // The costumes have just the grounded blend, so "Forward" is the one parameter they use.
    return {"Motion/Costume", [](AnimatorController& controller) { DefineGrounded(controller, Waddle); }};
}

} // namespace Content::Figures
