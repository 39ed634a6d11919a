/*
 * Adds joint turns to a pose, so that calls on the same limbs stack, while a blink overwrites the
 * height of the eyes.
 */
#include "content/figures/Limbs.h"

#include "engine/anim/PoseClip.h"

namespace Content::Figures {

using namespace Engine;

void TurnPair(Pose& pose, const std::string& pair, Vec3 rotation) {
    pose[pair + "R"].rotation += rotation;
    // A reflection across x = 0 keeps only the turn about x: (10, 20, 30) on the right becomes
    // (10, -20, -30) here.
    pose[pair + "L"].rotation += rotation * Vec3(1, -1, -1);
}

void SwingLimbs(Pose& pose, float phase, float legSwing, float armSwing) {
    pose["LegR"].rotation.x -= legSwing * Wave(phase);
    pose["LegL"].rotation.x += legSwing * Wave(phase);
    pose["ArmR"].rotation.x += armSwing * Wave(phase);
    pose["ArmL"].rotation.x -= armSwing * Wave(phase);
}

void Blink(Pose& pose, float phase, float at) {
    constexpr float kShut = 0.025f; // of the clip, each way
    pose["Eyes"].scale.y = 1 - 0.9f * Envelope(phase, at - kShut, at + kShut, kShut);
}

} // namespace Content::Figures
