#pragma once

#include "app/Prelude.h"
#include "visitors/avatar/CharacterAnimationState.h"
#include "visitors/cosplay/CosplayAllowance.h"
#include "visitors/cosplay/CosplayAudience.h"
#include "visitors/cosplay/CostumeTerms.h"

namespace Engine {
class ParticleEffect;
}

namespace TWGame {

class BaseCharacterController;
class NormalCharacterController;
class TouchController;

/// The hub through which the game reaches the avatar, in its own clothes or in a costume. It keeps the counter by which
/// dialogs and cut scenes switch walking off and on, and changes the costumes (in cosplay/CostumeChange.cpp).
class CharacterManager : public Tracked {
public:
    enum class CharacterStatus { Normal, Cosplay };

    static constexpr char kCostumeTemplate[] = "Prefabs/Player/CosplayCharacter";

    void Awake();

    /// Every `false` must be matched by a `true`; touch is on while none is outstanding. Start-up owes the first.
    void TryChangeTouchActiveStatus(bool isActive);
    /// Applies a touch state to the avatar, and stops it either way.
    void ChangeTouchActiveStatus(bool isActive);
    bool IsTouchActive() const { return enableTouchCount_ >= 0; }
    /// The fingers that are down now walk the avatar no more until they lift, as those of a mini-game that ends while
    /// they are still stroking, and nor do those that come down within `seconds`: the avatar walks from the next touch.
    void SetAsideFingersDown(double seconds = 0);

    CharacterStatus CurrentCharacterStatus() const { return status_; }
    /// These three throw when there is no avatar.
    NormalCharacterController& CurrentNormalCharacterController() const;
    TouchController& NormalTouchController() const;
    /// The avatar's root.
    Object& CurrentCharacterTransform() const;

    bool IsCurrentCharacterMoving() const;
    /// Ignored in a costume.
    void RefreshAnimationState(CharacterAnimationState state);

    float WalkingTotalDuration() const;
    void ClearWalkingTotalDuration();
    bool IsCalculatingWalkingDuration() const;

    void SetCharacterController(NormalCharacterController& controller);
    void SetCosplayParticle(Ref<ParticleEffect> particle) { cosplayParticle_ = std::move(particle); }

    /// Puts a costume on or takes it off, and tells whether that happened: the normal one is not always to be had.
    bool ChangeCharacterStatusTo(CharacterStatus characterStatus, bool isSeniorType);
    /// The one being worn, or last worn.
    const CostumeTerms& Costume() const { return isCosplaySeniorType_ ? kSeniorCostume : kNormalCostume; }
    int CosplaySecondsLeft() const;

    CosplayAllowance cosplayAllowance;

private:
    void PutOnCostume(bool isSeniorType);
    void TakeOffCostume();
    BaseCharacterController& MakeCostume() const;
    /// What putting on and taking off have in common.
    void MarkChangeOfCostume();
    void CosplayTick();
    void RestoreGuideTip();

    Ref<NormalCharacterController> normal_;
    Ref<BaseCharacterController> costume_; ///< empty unless one is worn
    Ref<ParticleEffect> cosplayParticle_;
    CharacterStatus status_ = CharacterStatus::Normal;
    int enableTouchCount_ = -1;

    CosplayAudience audience_;
    int cosplayEndTime_ = 0; ///< Unix seconds
    bool isCosplaySeniorType_ = false;
    bool needPostGuideTipUpdatedNotification_ = false; ///< the guide's plate shows the hint for the costume
};

} // namespace TWGame
