/*
 * Takes over the screen for a close-up of the egg, in which each accepted tap removes one part of
 * the shell. The last part starts the hatching, after which the dinosaur is created, given to the
 * player and announced in a dialog; the close button closes the relic again instead. Both ways end
 * in Close, which gives back the camera, the touch control and the HUD. RefreshDinoID has to come
 * before either ending, since both need the relic.
 */
#include "dinos/relics/SmashEggGamePresenter.h"

#include "app/GameCenter.h"
#include "app/audio/SEPlayer.h"
#include "app/audio/VibrateHelper.h"
#include "app/helpers/CameraHelper.h"
#include "app/helpers/GameHelper.h"
#include "app/net/BaseUtilities.h"
#include "app/telemetry/Tracker.h"
#include "app/ui/DialogManager.h"
#include "app/ui/FullScreen.h"
#include "dinos/registry/DinoDisplay.h"
#include "dinos/registry/DinoManager.h"
#include "dinos/relics/RelicManager.h"
#include "dinos/relics/RelicPresenter.h"
#include "dinos/reveal/NewDinoDialog.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/assets/Assets.h"
#include "engine/core/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Visuals.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/UiTweens.h"
#include "visitors/avatar/CharacterManager.h"

#include <cstdlib>

namespace TWGame {

namespace {

constexpr float kCameraSeconds = 1;
constexpr float kEggRiseSeconds = 0.5f;

constexpr float kTipPulseSeconds = 0.5f;
constexpr float kCycleTipScale = 1.8f;
constexpr float kFingerTipScale = 0.95f;

constexpr std::int64_t kLeastTapGapMs = 300;
constexpr float kProgressSeconds = 0.1f;
constexpr float kSwellSeconds = 0.25f;
constexpr float kSwellWhenBroken = 0.2f;

constexpr float kHatchlingSize = 2.2f;  // its longest side, which the shell has room for
constexpr float kHatchlingFacing = 180; // to the camera, a little from the side
constexpr float kHatchlingFloor = 0.55f;

constexpr float kHatchSeconds = 0.8f;
constexpr float kFlashInSeconds = 0.25f;
constexpr float kFlashOutSeconds = 0.5f;

void Track(std::string_view label, Json extra) {
    Tracker::Send(Tracker::Category::MINI_GAME, "smash_egg", label, {.extra = std::move(extra)});
}

/// The species in small, standing in the shell, so that what peeps out is what will join the park.
void PlaceHatchling(Object& seat, const std::string& modelKey) {
    // Created at its own size, since the scale is worked out from what it measures. A longest side
    // of 4.4 gives 2.2 / 4.4 = 0.5.
    Object& baby = Instantiate(modelKey, &seat);
    Bounds bounds;
    for (const Vec3& point : Visuals::Below(baby).Points())
        bounds.Include(point);
    // A model without points counts as 1 on each side, which avoids a division by zero.
    const Vec3 size = bounds.IsEmpty() ? Vec3(1) : bounds.Size();
    baby.SetLocalScale(kHatchlingSize / std::max({size.x, size.y, size.z}))
        .SetLocalEuler({0, kHatchlingFacing, 0})
        .SetLocalPosition(kUp * kHatchlingFloor);
}

} // namespace

// What is switched off here stays off until Close switches it on again.
void SmashEggGamePresenter::Awake() {
    Park().characterManager->TryChangeTouchActiveStatus(false);
    FullScreen::Enter(GetObject(), FullScreen::Hud::Hides);
}

void SmashEggGamePresenter::RefreshDinoID(std::string dinoMetaID, RelicPresenter& relicPresenter) {
    dinoMetaID_ = std::move(dinoMetaID);
    relic_ = relicPresenter;
    const DinoMetadataModel& species = Park().dinoManager->MetaModel(dinoMetaID_);
    // The seat and the icon are both optional.
    if (hatchlingSeat)
        PlaceHatchling(*hatchlingSeat, species.path);
    if (babyIcon)
        ShowPortrait(*babyIcon, species);
    Track("enter", {{"relic_id", relic_->relicID}});
}

void SmashEggGamePresenter::Start() {
    bgButton->onClick.Add([this] { OnTapped(); });
    closeButton->onClick.Add([this] { OnCloseButtonClicked(); });
    // Remembered for Close, which moves the view back to it.
    mainCamera_ = Camera::Main()->GetObject();
    CameraHelper::SmoothnessChangeCamera(*mainCamera_, *miniGameCamera, kCameraSeconds);
    Tweens::Scale(egg->SetLocalScale(0), 1, kEggRiseSeconds).Eased(Ease::OutBack);
    // The tip waits until the camera has arrived.
    After(*this, kCameraSeconds, [this] { ShowTip(); });
}

void SmashEggGamePresenter::ShowTip() {
    eggParticle->Play();
    // A player who has begun needs no telling.
    tip->SetActive(currentCount_ == 0);
    Tweens::Scale(*cycleTip, kCycleTipScale, kTipPulseSeconds).Loops(kForever);
    Tweens::Scale(*fingerTip, kFingerTipScale, kTipPulseSeconds).Loops(kForever);
}

void SmashEggGamePresenter::OnTapped() {
    const std::int64_t now = BaseUtilities::GetTimestampInMS();
    // The count is also the index of the next part, so taps after the last one must stop here;
    // this also keeps Hatch from running twice. The absolute value matters when the clock is set
    // back: a difference of -5000 ms counts as 5000 and the tap is accepted, where a plain
    // comparison would refuse taps until the clock had caught up.
    if (currentCount_ == eggParts.size() || std::abs(now - latelyClickTS_) < kLeastTapGapMs)
        return;
    latelyClickTS_ = now;
    tip->SetActive(false);
    // The parts go in the order of the list, and the count moves on before the progress is shown.
    eggParts[currentCount_++]->SetActive(false);
    VibrateHelper::Vibrate();
    ShowProgress();
    if (currentCount_ == eggParts.size())
        Hatch();
}

void SmashEggGamePresenter::ShowProgress() {
    // The count already includes this tap, so the last one gives 1 and triggers "Hatch" in place
    // of "ShakeEgg".
    const float broken = static_cast<float>(currentCount_) / static_cast<float>(eggParts.size());
    eggAnimator->SetTrigger(currentCount_ < eggParts.size() ? "ShakeEgg" : "Hatch");
    Tweens::Fill(*progressFg, broken, kProgressSeconds);
    // A tap can come while the egg is still rising into view, and two tweens would then set its
    // scale at once.
    Tweens::KillAll(*egg);
    // With two of five parts gone the egg swells to 1 + 0.2 * 0.4 = 1.08, and with all of them
    // gone to 1.2.
    Tweens::Scale(*egg, 1 + kSwellWhenBroken * broken, kSwellSeconds).Eased(Ease::OutBack);
    SEPlayer::Instance().PlayOneShot("SmashEgg");
    knockParticle->Play();
}

void SmashEggGamePresenter::Hatch() {
    // Too late to bury it again.
    closeButton->GetObject().SetActive(false);
    SEPlayer::Instance().PlayOneShot("MinigameSuccess", {}, 1, true);
    hatchParticle->Play();
    // Starts after 0.8 - 0.25 = 0.55 seconds, so the flash reaches full strength just as Finish
    // runs.
    Tweens::Fade(*eggFlash, 1, kFlashInSeconds).Eased(Ease::InQuad).Delay(kHatchSeconds - kFlashInSeconds);
    After(*this, kHatchSeconds, [this] { Finish(); });
}

void SmashEggGamePresenter::Finish() {
    Track("done", {{"relic_id", relic_->relicID}, {"dino_id", dinoMetaID_}});
    // The flash is taken out of this object, which Close destroys, so that it can fade over the
    // park and then destroy itself.
    Object& flash = eggFlash->GetObject().SetParent(nullptr);
    Tweens::KillAll(flash);
    // The fade-in may have been stopped just short of its end, so full strength is set outright.
    eggFlash->alpha = 1;
    Tweens::Fade(*eggFlash, 0, kFlashOutSeconds).OnComplete([&flash] { flash.Destroy(); });
    // First, so that nothing below can leave the player stuck behind the close-up.
    Close();

    const DinoModelPtr dinosaur = Park().dinoManager->GenDinoModel(dinoMetaID_);
    const bool isUnlocked = Park().dinoManager->UnlockDino(dinosaur);
    // Comes after the dinosaur has been given out, as the relic is saved as open from here on.
    Park().relicManager->SetEggHatched(relic_->relicID);
    if (isUnlocked)
        Dialogs().GetNewDinoDialog().SetInfo(dinosaur).Show();
}

void SmashEggGamePresenter::OnCloseButtonClicked() {
    GameHelper::PlayClickSoundAndVibration();
    // Closes the relic again, so that the egg can be dug out another time.
    relic_->ReNew();
    Track("close", {{"relic_id", relic_->relicID}});
    Close();
}

// Undoes what Awake and Start did. Leave gets the same HUD mode that Enter was given.
void SmashEggGamePresenter::Close() {
    CameraHelper::SmoothnessChangeCamera(*miniGameCamera, *mainCamera_, kCameraSeconds);
    Park().characterManager->TryChangeTouchActiveStatus(true);
    FullScreen::Leave(FullScreen::Hud::Hides);
    GetObject().SetActive(false).Destroy();
}

} // namespace TWGame
