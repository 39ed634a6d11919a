/*
 * Writes a stance onto the named joints of a pose. Body movements are split between Root and Body,
 * while bends of neck and tail are shared out over their links, and paired limbs are mirrored from
 * one set of values. The Frame adapts neck, sinking and feet to the species.
 */
#include "content/dinos/models/motion/Stance.h"

#include "content/dinos/models/anatomy/Face.h"
#include "engine/anim/PoseClip.h"

#include <string>

namespace Content::Dinos {

using Engine::Pose;

namespace {

constexpr int kTailLinks = 4;
constexpr int kNeckLinks = 3;
constexpr float kTailLag = 0.11f;      // of a wave, from link to link
constexpr float kBreathSwell = 0.035f; // of the girth

using JointNames = std::array<std::string, 3>;

void WriteLimbs(Pose& pose, const JointNames& joints, const std::array<Stance::Limb, 2>& pair, bool keepsSoleLevel) {
    for (const bool right : {true, false}) {
        const Stance::Limb& limb = pair[right ? 0 : 1];
        const char* side = right ? "R" : "L";
        const float outward = right ? 1 : -1;
        // Turns the foot against the leg to keep the sole flat. Only 0.7 of the knee's bend is
        // undone, so a lifted foot droops: a bend of 46 is countered by 32.
        const float level = keepsSoleLevel ? -limb.swing - 0.7f * limb.bend : 0;
        pose[joints[0] + side].rotation = {limb.swing, 0, outward * limb.raise};
        pose[joints[1] + side].rotation = {limb.bend, 0, outward * limb.curl};
        pose[joints[2] + side].rotation = {level, 0, outward * limb.curl};
    }
}

} // namespace

void Stance::WriteTo(Pose& pose, const Frame& frame) const {
    pose["Root"] = {.offset = shift, .rotation = {-rear, 0, roll}};
    pose["Body"] = {.offset = {0, -sink * frame.hipHeight, 0}, .rotation = {lean, twist, 0}};
    pose["Belly"].scale = Vec3(1) + Vec3(1, 1, 0) * kBreathSwell * breath;
    // Only downward bends are reduced, which keeps a low-carried head from being driven into the
    // ground.
    const float neckPitch = neckDown > 0 ? neckDown * frame.stoop : neckDown;
    for (int link = 1; link <= kNeckLinks; ++link) {
        pose["Neck" + std::to_string(link)].rotation = Vec3(neckPitch, neckRight, 0) * (frame.neckEase / kNeckLinks);
    }
    for (int link = 1; link <= kTailLinks; ++link) {
        // Each link follows the one before it, so the wave runs out towards the tip.
        const float sway = tailSway * Engine::Wave(tailPhase - kTailLag * link);
        pose["Tail" + std::to_string(link)].rotation = {tailUp / kTailLinks, sway, 0};
    }
    pose["Head"].rotation = head;
    pose["Jaw"].rotation.x = jaw;
    pose["LidR"].rotation = LidTurn(lids);
    // Negating y and z mirrors the turn to the other side of the head.
    pose["LidL"].rotation = LidTurn(lids) * Vec3(1, -1, -1);
    WriteLimbs(pose, {"Thigh", "Shin", "Foot"}, hind, Walks(frame.gait));
    WriteLimbs(pose, {"Arm", "Forearm", "Hand"}, front, frame.gait == Gait::FourLegs);
}

} // namespace Content::Dinos
