/*
 * Turns a joystick direction into turning, body speed and animator values for the avatar.
 * NormalCharacterController::Move stores the direction in userMoveVector3_ and passes it through
 * ToLocalInput, TurnTowards and AnimateStride to FollowInput, which writes the velocity.
 * TurnTowards reads groundNormal_ and FollowInput reads isGrounded_, so the ground has to be felt
 * before either runs. OnAnimatorMove runs FollowInput again with the input that the last step
 * left.
 */
#include "visitors/avatar/BaseCharacterController.h"

#include "app/Layers.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace TWGame {

using namespace Engine;

namespace {

constexpr float kFallenBelow = -5;
constexpr Vec3 kRescuePoint{-3.2f, 5, -7.5f};
constexpr float kRayLift = 0.1f;
constexpr float kMovingInputSquared = 0.1f;
constexpr float kLeastWalkingInput = 0.2f;
constexpr float kStrideDampSeconds = 0.1f;

// An animator speaks only to its own object, and the character's figure is a child.
class AnimatorRelay : public Component {
public:
    explicit AnimatorRelay(Component& listener) : listener_(listener) {}

    void OnAnimatorMove() override { listener_->OnAnimatorMove(); }
    void OnAnimationEvent(std::string_view name) override { listener_->OnAnimationEvent(name); }

private:
    Ref<Component> listener_;
};

} // namespace

void BaseCharacterController::Start() {
    origGroundCheckDistance_ = groundCheckDistance;
    // An animator on this same object reaches the controller directly, and a relay would then
    // deliver everything twice.
    if (Object& figure = animator->GetObject(); &figure != &GetObject())
        figure.Add<AnimatorRelay>(*this);
}

void BaseCharacterController::StopMoveImmediately() {
    needImmediately_ = true;
    actorRigidbody->velocity = Vec3(0);
    userMoveVector3_ = Vec3(0);
}

bool BaseCharacterController::IsMoving() const {
    return glm::dot(userMoveVector3_, userMoveVector3_) > kMovingInputSquared;
}

bool BaseCharacterController::RescueFromFall() {
    Object& root = actorRigidbody->GetObject();
    if (root.LocalPosition().y >= kFallenBelow)
        return false;
    root.SetLocalPosition(kRescuePoint);
    // Without this the speed gathered in the fall would carry on from the rescue point.
    actorRigidbody->velocity = Vec3(0);
    LeaveGround();
    return true;
}

Vec3 BaseCharacterController::RayOrigin() const {
    // Hit distances count from this lifted point: a hit at 0.5 lies 0.4 below the character's
    // object.
    return GetObject().Position() + kUp * kRayLift;
}

std::optional<RayHit> BaseCharacterController::GroundWithin(float distance) const {
    return Service<Physics>().Raycast({RayOrigin(), -kUp}, distance,
                                      {.layers = Layers::kGroundMask, .triggers = false});
}

void BaseCharacterController::LeaveGround() {
    isGrounded_ = false;
    groundNormal_ = kUp;
}

Vec3 BaseCharacterController::ToLocalInput(Vec3 move) const {
    // Only input longer than 1 is shortened, so a gentle push keeps its strength and zero is never
    // normalized: (1, 0, 1) becomes (0.71, 0, 0.71) before it is rotated, and (0.3, 0, 0) keeps
    // its length.
    return glm::inverse(GetObject().Rotation()) * (glm::dot(move, move) > 1 ? Normalized(move) : move);
}

Vec3 BaseCharacterController::TurnTowards(Vec3 localInput) {
    const Vec3 input = ProjectOnPlane(localInput, groundNormal_);
    // Without this test a zero input with a negative zero in it would read as half a turn.
    turnAmount_ = input == Vec3(0) ? 0 : std::atan2(input.x, input.z);
    forwardAmount_ = input.z;
    // By default, input straight to the right has a turn of 1.57 and no forward part, which gives
    // 180 * 1.57, about 283 degrees a second. The rate shrinks as the remaining angle does.
    const float turnSpeed = Lerp(stationaryTurnSpeed, movingTurnSpeed, forwardAmount_);
    GetObject().Rotate(kUp * (turnSpeed * turnAmount_ * Time::Delta()));
    return input;
}

void BaseCharacterController::AddExtraGravity() {
    actorRigidbody->AddForce(Physics::kGravity * (gravityMultiplier - 1));
}

void BaseCharacterController::AnimateStride(Vec3 localInput, float forward) {
    // The flag is read and cleared in one go, so a stop skips the damping for a single call and
    // later strides blend again.
    if (std::exchange(needImmediately_, false)) {
        animator->SetFloat("Forward", 0);
        animator->SetFloat("Turn", 0);
    } else {
        animator->SetFloat("Forward", forward, kStrideDampSeconds, Time::Delta());
        animator->SetFloat("Turn", turnAmount_, kStrideDampSeconds, Time::Delta());
    }
    animator->speed = isGrounded_ && localInput != Vec3(0) ? animSpeedMultiplier : 1;
}

void BaseCharacterController::OnAnimatorMove() {
    FollowInput();
}

void BaseCharacterController::FollowInput() {
    // In the air the velocity is left alone, so the avatar keeps the momentum it left the ground
    // with.
    if (!isGrounded_ || Time::Delta() <= 0)
        return;
    Vec3& velocity = actorRigidbody->velocity;
    // Upward speed is dropped, so a jump must clear isGrounded_ before this runs.
    const Vec3 sinking(0, std::min(velocity.y, 0.0f), 0);
    if (std::abs(userMoveVector3_.x) + std::abs(userMoveVector3_.z) > kLeastWalkingInput)
        velocity = Normalized(Flat(userMoveVector3_)) * (kBaseSpeed * SpeedMultiplier()) + sinking;
    else
        velocity = isCloseToGround_ && actorRigidbody->IsSupported() ? Vec3(0) : sinking;
}

} // namespace TWGame
