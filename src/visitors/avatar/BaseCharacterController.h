#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RayHit.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {
class Animator;
class RigidBody;
} // namespace Engine

namespace TWGame {

/// What the avatar does alike in its own clothes and in a costume: it feels for the ground, turns towards the joystick
/// and sets the speed of the rigid body. It sits on a child of the avatar's root; the body moves the root, which never
/// turns, and the child turns and animates.
class BaseCharacterController : public Engine::Component {
public:
    static constexpr float kBaseSpeed = 5;          ///< units a second, before the multipliers
    static constexpr float kStandingHeight = 0.22f; ///< of the character's object above the root

    float movingTurnSpeed = 360;     ///< degrees a second for each radian still to turn
    float stationaryTurnSpeed = 180; ///< the same without forward input
    float gravityMultiplier = 2;     ///< in the air
    float moveSpeedMultiplier = 1;
    float animSpeedMultiplier = 1;
    float groundCheckDistance = 1;
    Engine::Ref<Engine::RigidBody> actorRigidbody;
    Engine::Ref<Engine::Animator> animator;

    /// The joystick calls this every physics step, with a direction in the world or zero.
    virtual void Move(Engine::Vec3 move, bool crouch, bool jump) = 0;
    void StopMoveImmediately();
    bool IsMoving() const;

    void Start() override;
    void OnAnimatorMove() override;

protected:
    /// Puts an avatar that has fallen out of the world back on the quay, and tells whether it had to.
    bool RescueFromFall();
    /// Where the character's rays start: just above its feet.
    Engine::Vec3 RayOrigin() const;
    std::optional<Engine::RayHit> GroundWithin(float distance) const;
    void LeaveGround();

    /// The move as the character sees it, at most 1 long.
    Engine::Vec3 ToLocalInput(Engine::Vec3 move) const;
    /// Lays the input on the ground, turns towards it and returns it.
    Engine::Vec3 TurnTowards(Engine::Vec3 localInput);
    void AddExtraGravity();
    /// Gives the animator its "Forward" and "Turn" and its speed.
    void AnimateStride(Engine::Vec3 localInput, float forward);
    /// Sets the body's speed from the input: at once in every physics step, so that the avatar stops in the step in
    /// which the finger lifts, however long the frames are. The animator's root motion does the same once a frame.
    void FollowInput();

    virtual float SpeedMultiplier() const { return moveSpeedMultiplier; }

    bool isGrounded_ = false;
    bool isCloseToGround_ = false;
    float origGroundCheckDistance_ = 0; ///< the length of the ground ray in use
    Engine::Vec3 groundNormal_ = Engine::kUp;
    Engine::Vec3 userMoveVector3_{0};
    float forwardAmount_ = 0;

private:
    float turnAmount_ = 0; ///< radians
    bool needImmediately_ = false;
};

} // namespace TWGame
