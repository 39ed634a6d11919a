#pragma once

#include "engine/physics/ColliderShape.h"
#include "engine/tween/Sequence.h"
#include "visitors/avatar/BaseCharacterController.h"
#include "visitors/avatar/CharacterAnimationState.h"
#include "visitors/avatar/DinoPrompt.h"
#include "visitors/avatar/WalkingMeter.h"

#include <optional>

namespace Engine {
class Collider;
class ParticleEffect;
} // namespace Engine

namespace TWGame {

/// The avatar in its own clothes. Besides walking it hops over fences, rides the balance car while the vehicle boost
/// lasts, feeds and digs, offers to tend the dinosaur it faces, and keeps count of how long it has walked.
class NormalCharacterController : public BaseCharacterController {
public:
    using CharacterAnimationState = TWGame::CharacterAnimationState;

    float jumpPower = 16; ///< units a second
    float runCycleLegOffset = 0.2f;
    float acrossCheckDistance = 1;
    float creatureCheckDistance = 3;
    float acrossingTime = 0.6f; ///< seconds that a hop lasts
    Engine::Ref<Engine::Collider> capsule;
    Engine::Ref<Engine::Object> shovel;
    Engine::Ref<Engine::Object> fodder;
    Engine::Ref<Engine::Animator> balanceCarAnimator;
    Engine::Ref<Engine::ParticleEffect> shoveParticle;
    Engine::Ref<Engine::ParticleEffect> feedParticle;
    Engine::Ref<Engine::ParticleEffect> cosplayParticle;

    void Move(Engine::Vec3 move, bool crouch, bool jump) override;

    /// The boost's rate is read once, when the drive begins.
    void StartDriving();
    void StopDriving() { isDriving_ = false; }
    bool IsDriving() const { return isDriving_; }
    /// Whether a hop is under way.
    bool IsAcrossing() const;

    void RefreshAnimationState(CharacterAnimationState state);
    void PlayShoveParticle();

    float WalkingTotalDuration() const { return meter_.Total(); }
    void ClearWalkingTotalDuration() { meter_.Clear(); }
    bool IsCalculatingWalkingDuration() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override { meter_.ForgetLastStep(); }
    void OnDisable() override { meter_.ForgetLastStep(); }
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnAnimationEvent(std::string_view name) override;

private:
    float SpeedMultiplier() const override;

    void CheckGround();
    void CheckForFence(Engine::Vec3 localInput);
    void HandleGrounded(bool crouch, bool jump);
    void RefreshCrouch(bool crouch);
    void UpdateAnimator(Engine::Vec3 localInput);
    void ShowTool(Engine::Object& tool, float scale, float seconds);
    void HalfSecondTick();

    CharacterAnimationState currentAnimationState_ = CharacterAnimationState::Normal;
    Engine::Sequence seq_;
    bool isDriving_ = false;
    float driveSpeedMultiplier_ = 1;
    Engine::CapsuleShape standingCapsule_;
    Engine::Vec3 standingCenter_{0};
    bool crouching_ = false;
    bool needAcross_ = false; ///< a hop has begun and the phone has yet to buzz for it
    std::optional<double> latestAcrossingTime_;
    WalkingMeter meter_;
    DinoPrompt dinoPrompt_{*this};
};

} // namespace TWGame
