/*
 * Moves the avatar's costumed body. Start shows one of two bodies according to isRewarded, which
 * must be set by then; each Move looks for the ground, turns the body, and then animates and moves
 * it.
 */
#include "visitors/cosplay/CosplayCharacterController.h"

#include "engine/anim/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace TWGame {

using namespace Engine;

namespace {

constexpr float kCloseToGround = BaseCharacterController::kStandingHeight + 0.2f;
constexpr float kRisingGroundCheck = 0.01f;

} // namespace

void CosplayCharacterController::Start() {
    animator = isRewarded ? rewardedBody : normalBody;
    animator->GetObject().SetActive(true);
    BaseCharacterController::Start();
}

void CosplayCharacterController::Move(Vec3 move, bool /*crouch*/, bool /*jump*/) {
    userMoveVector3_ = move;
    CheckGround();
    const Vec3 input = TurnTowards(ToLocalInput(move));
    if (!isGrounded_) {
        AddExtraGravity();
        // Takes effect at the next CheckGround. A falling body looks further down so as to meet
        // the ground in time, a rising one hardly at all, so that it does not catch the ground it
        // is leaving.
        origGroundCheckDistance_ = actorRigidbody->velocity.y < 0 ? kCloseToGround : kRisingGroundCheck;
    }
    AnimateStride(input, forwardAmount_);
    FollowInput();
}

// A costume that has touched the ground counts as grounded from then on, so it can be steered off a step.
void CosplayCharacterController::CheckGround() {
    const std::optional<RayHit> ground = GroundWithin(origGroundCheckDistance_);
    isCloseToGround_ = ground && ground->distance <= kCloseToGround;
    // The ray can miss while the body still rests on something; the ground then counts as level.
    if (!ground && !actorRigidbody->IsSupported())
        return;
    groundNormal_ = ground ? ground->normal : kUp;
    isGrounded_ = true;
    origGroundCheckDistance_ = groundCheckDistance;
}

} // namespace TWGame
