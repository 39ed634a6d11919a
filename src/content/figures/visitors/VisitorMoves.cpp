// The six things a visitor does. All kinds share one skeleton, and so these clips.
#include "content/figures/Limbs.h"
#include "content/figures/visitors/VisitorModels.h"
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace Content::Figures {

using namespace Engine;

namespace {

/// Degrees: chins are held up, as the camera looks down on them.
constexpr float kChinUp = -7;

void Idle(float phase, Pose& pose) {
    pose["Body"] = {.offset = {0, 0.025f * Wave(2 * phase), 0}, .rotation = {0, 0, 2.5f * Wave(phase)}};
    pose["Head"].rotation = {kChinUp, 8 * Wave(phase + 0.25f), -3 * Wave(phase)};
    pose["Tail"].rotation.y = 18 * Wave(2 * phase);
    TurnPair(pose, "Arm", {0, 0, 3 * Wave(2 * phase)});
    Blink(pose, phase, 0.6f);
}

void Walk(float phase, Pose& pose) {
    SwingLimbs(pose, phase, 42, 36);
    pose["Skin"].offset.y = 0.1f * Wave(phase + 0.25f) * Wave(phase + 0.25f);
    pose["Body"].rotation = {3, 6 * Wave(phase), 4 * Wave(phase + 0.25f)};
    pose["Head"].rotation = {kChinUp - 3, -5 * Wave(phase), -3 * Wave(phase + 0.15f)};
    pose["Tail"].rotation.y = -25 * Wave(phase - 0.1f);
}

/// Looks one way and the other with a hand over the eyes, then shrugs.
void GazeAround(float phase, Pose& pose) {
    const float look = Envelope(phase, 0, 0.32f, 0.1f) - Envelope(phase, 0.26f, 0.58f, 0.1f);
    const float peer = Envelope(phase, 0, 0.58f, 0.08f);
    const float shrug = Envelope(phase, 0.56f, 1, 0.1f);
    pose["Body"].rotation = {7 * peer, 30 * look, 0};
    pose["Body"].offset.y = 0.06f * shrug;
    pose["Head"].rotation = {kChinUp, 28 * look, 16 * shrug};
    pose["ArmR"].rotation = Vec3(-140, 0, 0) * peer;
    pose["ArmR"].scale.y = 1 + 0.35f * peer;
    TurnPair(pose, "Arm", Vec3(0, -25, 72) * shrug);
    Blink(pose, phase, 0.75f);
}

/// Digs in a pocket, holds the money out, and gives a little jump for joy.
void Pay(float phase, Pose& pose) {
    const float rummage = Envelope(phase, 0, 0.32f, 0.1f);
    const float offer = Envelope(phase, 0.25f, 0.72f, 0.1f);
    const float joy = Envelope(phase, 0.68f, 1, 0.16f);
    pose["Skin"].offset.y = 0.4f * joy;
    pose["Body"].rotation = {12 * offer, 14 * rummage - 18 * offer, 0};
    pose["Head"].rotation = {kChinUp + 22 * rummage - 8 * offer, 25 * rummage + 14 * offer, 0};
    pose["ArmR"].rotation.x = (25 + 10 * Wave(8 * phase)) * rummage - 100 * offer;
    pose["Tail"].rotation.y = 25 * Wave(5 * phase);
    TurnPair(pose, "Arm", {0, 0, 95 * joy});
}

/// Holds up the phone for the first second, then waves at the dinosaurs. Long enough not to come round again.
void TakePicture(float phase, Pose& pose) {
    const float aim = Envelope(phase, 0, 0.21f, 0.035f);
    const float wave = Envelope(phase, 0.24f, 0.55f, 0.04f);
    const float cheer = Envelope(phase, 0.62f, 0.86f, 0.04f);
    pose["Skin"].offset.y = 0.3f * cheer * std::max(0.0f, Wave(14 * phase));
    pose["Body"].rotation.z = -6 * wave;
    pose["Head"].rotation = {kChinUp, 20 * aim, 7 * wave};
    pose["ArmR"].rotation = Vec3(-114, -8, 0) * aim;
    pose["ArmR"].scale.y = 1 + 0.35f * aim;
    pose["ArmL"].rotation.z = -(95 + 22 * Wave(16 * phase)) * wave;
    pose["Tail"].rotation.y = 25 * Wave(14 * phase);
    TurnPair(pose, "Arm", {0, 0, 90 * cheer});
    Blink(pose, phase, 0.58f);
}

void Angry(float phase, Pose& pose) {
    const float stamp = Wave(2 * phase);
    pose["LegR"].offset.y = 0.25f * std::max(0.0f, stamp);
    pose["LegL"].offset.y = 0.25f * std::max(0.0f, -stamp);
    pose["Body"].rotation = {10, 0, 7 * stamp};
    pose["Head"].rotation = {-4, 22 * Wave(3 * phase), 0};
    pose["Eyes"].scale.y = 0.45f;
    pose["Tail"].rotation.x = 35;
    TurnPair(pose, "Arm", {-30, 0, 55 + 35 * Wave(4 * phase)});
}

void DefineVisitor(AnimatorController& controller) {
    controller.State("Idle", {.seconds = 3.6f, .pose = Idle})
        .State("Walk", {.seconds = 0.8f, .pose = Walk})
        .State("GazeAround", {.seconds = 3, .pose = GazeAround})
        .State("Pay", {.seconds = 2, .pose = Pay})
        .State("TakePicture", {.seconds = 7, .pose = TakePicture})
        .State("Angry", {.seconds = 1.2f, .pose = Angry})
        .Select("state", {{0, "Idle"}, {1, "Walk"}, {2, "GazeAround"}, {3, "Pay"}, {4, "TakePicture"}, {5, "Angry"}});
}

} // namespace

Motion VisitorMotion() {
    return {"Motion/Visitor", DefineVisitor};
}

} // namespace Content::Figures
