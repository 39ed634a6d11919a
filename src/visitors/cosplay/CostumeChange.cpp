// The half of CharacterManager that puts a costume on, runs the show and takes the costume off again.
#include "app/NotificationCenter.h"
#include "app/audio/SEPlayer.h"
#include "app/audio/SoundPresenter.h"
#include "app/audio/VibrateHelper.h"
#include "app/i18n/I18N.h"
#include "app/net/BaseUtilities.h"
#include "app/telemetry/Tracker.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/assets/Assets.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/avatar/NormalCharacterController.h"
#include "visitors/cosplay/CosplayCharacterController.h"

#include <algorithm>
#include <utility>

namespace TWGame {
namespace {

constexpr double kSoundDelaySeconds = 0.02;

} // namespace

// The saved limits are read before the tick starts. The tick keeps running without a costume and
// then returns at once.
void CharacterManager::Awake() {
    cosplayAllowance.Load();
    Every(*this, 1, 1, [this] { CosplayTick(); });
}

bool CharacterManager::ChangeCharacterStatusTo(CharacterStatus characterStatus, bool isSeniorType) {
    if (characterStatus == status_)
        return false;
    if (characterStatus == CharacterStatus::Normal)
        TakeOffCostume();
    else if (cosplayAllowance.IsCosplayAvailable(isSeniorType))
        PutOnCostume(isSeniorType);
    // The allowance may have refused, in which case the status is unchanged; comparing again
    // covers both directions.
    return characterStatus == status_;
}

int CharacterManager::CosplaySecondsLeft() const {
    // Held at 0, since a tick may come later than the end time.
    return std::max(cosplayEndTime_ - BaseUtilities::GetTimeStampUnitSecond(), 0);
}

void CharacterManager::PutOnCostume(bool isSeniorType) {
    // Set first, because MakeCostume chooses the body by it and MarkChangeOfCostume decides by it
    // whether a rest begins.
    isCosplaySeniorType_ = isSeniorType;
    costume_ = MakeCostume();
    normal_->GetObject().SetActive(false);
    status_ = CharacterStatus::Cosplay;
    cosplayEndTime_ = BaseUtilities::GetTimeStampUnitSecond() + Costume().duration;
    cosplayAllowance.RecordCosplay(isSeniorType);
    MarkChangeOfCostume();

    SoundPresenter::Instance().ChangeToCosplayAmbient();
    // Remembers that the guide tip is on loan; RestoreGuideTip gives it back at the first
    // earnings, or at the latest when the costume comes off.
    needPostGuideTipUpdatedNotification_ = true;
    Bus().PostNotification(Notification::GuideTipUpdated, I18N::Text("guide_cosplay"));
}

void CharacterManager::TakeOffCostume() {
    Object& costume = costume_->GetObject().SetActive(false);
    // The rotation is copied while the costume still exists, so the avatar goes on facing the same
    // way.
    normal_->GetObject().SetLocalRotation(costume.LocalRotation()).SetActive(true);
    costume.Destroy();
    costume_ = {};
    status_ = CharacterStatus::Normal;
    // Brings the time left to 0 at once, also when the costume is taken off early.
    cosplayEndTime_ = BaseUtilities::GetTimeStampUnitSecond();
    MarkChangeOfCostume();

    SoundPresenter::Instance().ChangeToMainAmbient();
    CosplayAudience::RecoverNPCsStatus();
    RestoreGuideTip();
    // Posted last, so that observers find the status and the time left already settled.
    Bus().PostNotification(Notification::CosplayFinish);
}

BaseCharacterController& CharacterManager::MakeCostume() const {
    Object& object = Instantiate(kCostumeTemplate, &CurrentCharacterTransform());
    object.SetLocalPosition(kUp * BaseCharacterController::kStandingHeight);
    object.SetLocalRotation(normal_->GetObject().LocalRotation());
    // In whole numbers: a distance of 15 gives a scale of 10, and 7 gives 4.
    const int rangeScale = 2 * Costume().distance / 3; // the marking is drawn with a radius of 1.5
    object.Child("Range").SetLocalScale(static_cast<float>(rangeScale));

    auto& controller = object.Require<CosplayCharacterController>();
    controller.isRewarded = isCosplaySeniorType_;
    // Both bodies steer the same rigid body, so the avatar's place and speed carry over when they
    // change.
    controller.actorRigidbody = normal_->actorRigidbody;
    return controller;
}

void CharacterManager::MarkChangeOfCostume() {
    // Runs on putting on and again on taking off, and the later time counts. A normal costume worn
    // for its full 25 seconds is thus available again some 225 seconds after it was put on.
    cosplayAllowance.TryRecordedLatestCosplayTs(isCosplaySeniorType_);
    ChangeTouchActiveStatus(IsTouchActive());
    VibrateHelper::Vibrate();
    cosplayParticle_->Play();
    After(*this, kSoundDelaySeconds, [] { SEPlayer::Instance().PlayOneShot("CosplaySound"); });
}

void CharacterManager::CosplayTick() {
    if (status_ != CharacterStatus::Cosplay)
        return;
    // Checked before the audience, so nothing more is earned once the time is up. Only this way
    // out is tracked as "done".
    if (CosplaySecondsLeft() == 0) {
        TakeOffCostume();
        Tracker::Send("mini_game", "cosplay", "done");
    } else if (audience_.DealNPCsStatus(CurrentCharacterTransform().Position(), Costume())) {
        RestoreGuideTip();
    }
}

void CharacterManager::RestoreGuideTip() {
    // Clearing the flag while reading it makes the tip return once per costume, however often
    // something is earned.
    if (std::exchange(needPostGuideTipUpdatedNotification_, false))
        Bus().PostNotification(Notification::GuideTipUpdated);
}

} // namespace TWGame
