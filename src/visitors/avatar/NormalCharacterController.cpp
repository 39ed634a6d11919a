/*
 * Drives the avatar in its own clothes through two rhythms. Each Move, one per physics step, feels
 * for the ground, looks for a fence, turns, handles jumping and crouching, feeds the animator and
 * finally sets the velocity; the later steps rely on isGrounded_ and the hop time set by the
 * earlier ones. A half-second tick refreshes the dinosaur prompt and follows the vehicle boost.
 * Actions such as feeding and digging run as animator triggers with a tool sequence beside them,
 * and FixedUpdate notices when the animator is done with them.
 */
#include "visitors/avatar/NormalCharacterController.h"

#include "app/GameCenter.h"
#include "app/Layers.h"
#include "app/Tags.h"
#include "app/audio/SEPlayer.h"
#include "app/audio/VibrateHelper.h"
#include "economy/boosts/BuffManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/async/Timers.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "visitors/avatar/CharacterManager.h"

#include <algorithm>
#include <cmath>

namespace TWGame {

using namespace Engine;

namespace {

constexpr char kGroundedState[] = "Grounded";
constexpr char kAirborneState[] = "Airborne";

constexpr float kCloseToGround = 0.5f;
constexpr float kAirborneGroundCheck = 0.5f;
// Shorter than the lift of the ray's origin, so the ray just after take-off ends above the floor
// that the avatar is leaving.
constexpr float kTakeOffGroundCheck = 0.01f;
constexpr float kLeastHopInput = 0.1f;
constexpr float kHopSpeedShare = 0.6f;
constexpr float kDrivingHeight = 0.85f;
constexpr float kRollingInputSquared = 0.8f;
constexpr double kTickSeconds = 0.5;

// Walking time counts from level 7 on.
constexpr int kLastLevelWithoutMeter = 6;
constexpr float kWalkingSpeedSquared = 0.1f;

constexpr float kToolPopSeconds = 0.1f;
constexpr float kFodderScale = 0.015f;
constexpr float kFeedingSeconds = 1.02f;
constexpr float kShovelScale = 0.017f;
constexpr float kDiggingSeconds = 3.1f;
constexpr float kDiggingYaw = 35;

} // namespace

void NormalCharacterController::Awake() {
    CharacterManager& characters = *Park().characterManager;
    characters.SetCharacterController(*this);
    characters.SetCosplayParticle(cosplayParticle);
}

void NormalCharacterController::Start() {
    // Sets the length of the ground ray, which is 0 until then and would find nothing.
    BaseCharacterController::Start();
    // Taken before anything reshapes the capsule, because RefreshCrouch works out both postures
    // from these values. A collider of another shape makes std::get throw.
    standingCapsule_ = std::get<CapsuleShape>(capsule->Shape());
    standingCenter_ = capsule->Center();
    shovel->SetActive(false);
    fodder->SetActive(false);
    feedParticle->settings.rateOverDistance = 0;
    Every(*this, kTickSeconds, kTickSeconds, [this] { HalfSecondTick(); });
}

void NormalCharacterController::FixedUpdate() {
    if (RescueFromFall())
        return;
    // An action ends here without a further call to RefreshAnimationState: the animator's return
    // to walking or falling is the signal.
    if (animator->IsInState(kGroundedState) || animator->IsInState(kAirborneState))
        currentAnimationState_ = CharacterAnimationState::Normal;
    // The second argument is worked out before Step runs, so it judges by the step before this
    // one.
    meter_.Step(Time::Now(), IsCalculatingWalkingDuration());
}

void NormalCharacterController::OnApplicationPause(bool paused) {
    if (paused)
        meter_.RestartFromLastStep(Time::Now());
    // Runs on pausing and on resuming alike, so that the time away is not taken for walking.
    meter_.ForgetLastStep();
}

void NormalCharacterController::OnAnimationEvent(std::string_view name) {
    if (name == "PlayShoveParticle")
        PlayShoveParticle();
}

void NormalCharacterController::HalfSecondTick() {
    dinoPrompt_.Refresh({RayOrigin(), GetObject().Forward()}, creatureCheckDistance);
    // Polled, so a boost that begins or runs out shows up to half a second late. Calling
    // StartDriving again during a drive changes nothing.
    if (Park().buffManager->CurrentBuffModelFor(GrowthType::VehicleDriving).IsActive())
        StartDriving();
    else
        StopDriving();
}

void NormalCharacterController::Move(Vec3 move, bool crouch, bool jump) {
    if (currentAnimationState_ == CharacterAnimationState::TouchDino ||
        currentAnimationState_ == CharacterAnimationState::FeedDino) {
        // Stroking and feeding hold the avatar still. FollowInput has to run before the return, or
        // the body would keep its last velocity.
        userMoveVector3_ = Vec3(0);
        FollowInput();
        return;
    }
    userMoveVector3_ = move;
    const Vec3 localInput = ToLocalInput(move);
    CheckGround();
    if (isGrounded_ && !IsAcrossing() && !isDriving_)
        CheckForFence(localInput);
    const Vec3 input = TurnTowards(localInput);
    if (isGrounded_) {
        HandleGrounded(crouch, jump);
    } else {
        AddExtraGravity();
        // In the air the ray is shorter than the default on the ground, so the avatar lands only
        // when the ground is at most 0.4 below its object, not already at 0.9.
        origGroundCheckDistance_ = kAirborneGroundCheck;
    }
    RefreshCrouch(crouch);
    UpdateAnimator(input);
    FollowInput();
}

void NormalCharacterController::CheckGround() {
    const std::optional<RayHit> ground = GroundWithin(origGroundCheckDistance_);
    // Needs a hit of the ray: an avatar held up by its capsule alone is grounded but not close, so
    // FollowInput lets it go on sinking.
    isCloseToGround_ = ground && ground->distance <= kCloseToGround;
    // The ray can miss through a crack that the capsule stands across, where the avatar would be stuck for good.
    if (ground || actorRigidbody->IsSupported()) {
        groundNormal_ = ground ? ground->normal : kUp;
        isGrounded_ = true;
        origGroundCheckDistance_ = groundCheckDistance;
    } else if (!IsAcrossing()) {
        LeaveGround();
    }
}

void NormalCharacterController::CheckForFence(Vec3 localInput) {
    const auto isFence = [](const RayHit& hit) {
        return hit.collider->GetObject().Tag() == TWConstant::PLAYER_ACROSS_TAG;
    };
    const Ray ahead{RayOrigin(), GetObject().Forward()};
    // The cheap input test comes first and spares the ray while the avatar stands. All hits are
    // searched, as something else may be nearer than the fence.
    needAcross_ = std::abs(localInput.x) + std::abs(localInput.z) > kLeastHopInput &&
                  std::ranges::any_of(Service<Physics>().RaycastAll(ahead, acrossCheckDistance), isFence);
    if (needAcross_) {
        // From here IsAcrossing holds, which keeps Move from looking for fences again, so the
        // sound plays once a hop. With the default time, a hop begun at 10.0 lasts until 10.6.
        latestAcrossingTime_ = Time::Now();
        SEPlayer::Instance().PlayOneShot("Jump");
    }
}

bool NormalCharacterController::IsAcrossing() const {
    return latestAcrossingTime_ && Time::Now() - *latestAcrossingTime_ <= acrossingTime;
}

void NormalCharacterController::HandleGrounded(bool crouch, bool jump) {
    if (crouch || !animator->IsInState(kGroundedState))
        return;
    if (jump) {
        actorRigidbody->velocity.y = jumpPower;
        // FollowInput runs later in the same step and would cut the upward 16 to 0 if the avatar
        // still counted as grounded.
        isGrounded_ = false;
        origGroundCheckDistance_ = kTakeOffGroundCheck;
    } else if (needAcross_) {
        VibrateHelper::Vibrate();
        needAcross_ = false;
    }
}

void NormalCharacterController::RefreshCrouch(bool crouch) {
    const float probeRadius = standingCapsule_.radius / 2;
    // The sphere's centre rises from half a radius above the root to the full standing height.
    // Anything of the ground layers in its way keeps the avatar crouched, even when no crouch is
    // asked for.
    const Ray upwards{actorRigidbody->GetObject().Position() + kUp * probeRadius, kUp};
    const bool mustCrouch = (crouch && isGrounded_) ||
                            Service<Physics>().SphereCast(upwards, probeRadius, standingCapsule_.height - probeRadius,
                                                          {.layers = Layers::kGroundMask, .triggers = false});
    if (mustCrouch == crouching_)
        return;
    crouching_ = mustCrouch;
    const float share = crouching_ ? 0.5f : 1;
    // Both values are scaled from the standing ones, so repeated crouches do not shrink the
    // capsule. Halving the centre along with the height keeps the lower end in place: centre 1 and
    // height 2 become 0.5 and 1, with the bottom at 0 both times.
    capsule->Reshape(CapsuleShape{standingCapsule_.radius, standingCapsule_.height * share}, standingCenter_ * share);
}

void NormalCharacterController::UpdateAnimator(Vec3 localInput) {
    AnimateStride(localInput, isDriving_ ? 0 : forwardAmount_);
    animator->SetBool("OnGround", isGrounded_);
    animator->SetBool("OnAcross", IsAcrossing());
    if (isGrounded_) {
        // Picks the leg by the half of the run cycle: with the offset 0.2, a time of 3.1 gives 0.3
        // and so 1, while 3.4 gives 0.6 and so -1. It is written on the ground only, so the value
        // from the last grounded step stays for the jump.
        const float leg = std::fmod(animator->NormalizedTime() + runCycleLegOffset, 1.0f) < 0.5f ? 1 : -1;
        animator->SetFloat("JumpLeg", leg * forwardAmount_);
    } else {
        animator->SetFloat("Jump", actorRigidbody->velocity.y);
    }

    // The drive may go on while the animator is in another state, but the car is then hidden and
    // the figure back at standing height.
    const bool onCar = isDriving_ && animator->IsInState(kGroundedState);
    balanceCarAnimator->GetObject().SetActive(onCar);
    GetObject().SetLocalPosition(kUp * (onCar ? kDrivingHeight : kStandingHeight));
    if (onCar)
        balanceCarAnimator->SetBool("IsMoving", glm::dot(localInput, localInput) > kRollingInputSquared);
}

float NormalCharacterController::SpeedMultiplier() const {
    // A hop on foot with the default multiplier goes at 5 * 0.6, or 3 units a second.
    return moveSpeedMultiplier * (IsAcrossing() ? kHopSpeedShare : 1) * (isDriving_ ? driveSpeedMultiplier_ : 1);
}

void NormalCharacterController::StartDriving() {
    if (isDriving_)
        return;
    driveSpeedMultiplier_ = Park().buffManager->CurrentRateFor(GrowthType::VehicleDriving);
    isDriving_ = true;
}

void NormalCharacterController::RefreshAnimationState(CharacterAnimationState state) {
    Object& figure = *GetObject().Children().front();
    // Undoes the yaw of an earlier dig, which would otherwise add up with each new one.
    figure.SetLocalRotation(kNoRotation);
    currentAnimationState_ = state;
    // Also puts away the tool of an action that this one cuts short.
    seq_.Complete();

    switch (state) {
    case CharacterAnimationState::Normal:
        animator->SetTrigger("BackToNormal");
        break;
    case CharacterAnimationState::TouchDino:
        animator->SetTrigger("TouchDino");
        break;
    case CharacterAnimationState::FeedDino:
        animator->SetTrigger("FeedDino");
        feedParticle->settings.rateOverDistance = 1;
        ShowTool(*fodder, kFodderScale, kFeedingSeconds);
        // Must follow ShowTool, which replaces seq_. The particles stop once the fodder is put
        // away, after 0.1 + 1.02 + 0.1 = 1.22 seconds.
        seq_.Call([this] { feedParticle->settings.rateOverDistance = 0; });
        break;
    case CharacterAnimationState::DigRelics:
        animator->SetTrigger("DigRelics");
        VibrateHelper::Vibrate();
        figure.Rotate(kUp * kDiggingYaw);
        ShowTool(*shovel, kShovelScale, kDiggingSeconds);
        break;
    }
}

void NormalCharacterController::ShowTool(Object& tool, float scale, float seconds) {
    tool.SetLocalScale(0).SetActive(true);
    seq_ = Sequence(GetObject());
    seq_.Append(Tweens::Scale(tool, scale, kToolPopSeconds))
        .Wait(seconds)
        .Append(Tweens::Scale(tool, 0.0f, kToolPopSeconds))
        .Call([shown = Ref(tool)] { shown->SetActive(false); });
}

void NormalCharacterController::PlayShoveParticle() {
    SEPlayer::Instance().PlayOneShot("DigSound");
    shoveParticle->Play();
    VibrateHelper::Vibrate();
}

bool NormalCharacterController::IsCalculatingWalkingDuration() const {
    const Vec3 velocity = actorRigidbody->velocity;
    const int level = Park().levelManager->Level();
    // The speed test takes in vertical movement and passes above about 0.32 units a second.
    // Driving is not excluded, so a ride counts as well.
    return level > kLastLevelWithoutMeter && meter_.HasLastStep() &&
           currentAnimationState_ == CharacterAnimationState::Normal && !IsAcrossing() &&
           glm::dot(velocity, velocity) > kWalkingSpeedSquared && GetObject().IsActive();
}

} // namespace TWGame
