/*
 * Runs the opening and closing that the reveal dialogs share. What Show changes outside the
 * dialog, the full-screen mode and the characters' touch, Dismiss puts back, and the IsShowing
 * tests keep the two paired. Entrance builds the common animation, OnShow lets a subclass extend
 * it, and only then does it play.
 */
#include "dinos/reveal/RevealDialog.h"

#include "app/GameCenter.h"
#include "app/ui/FullScreen.h"
#include "app/ui/widgets/RewardPresenter.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "hud/rewards/DinoPedestalPresenter.h"
#include "visitors/avatar/CharacterManager.h"

namespace TWGame {

namespace {

constexpr float kDimming = 0.6f;
constexpr float kStepSeconds = 0.2f;
constexpr float kTitleFadeSeconds = 0.07f;

} // namespace

void RevealDialog::Show() {
    if (IsShowing())
        return;
    FullScreen::Enter(GetObject(), FullScreen::Hud::Hides);
    Park().characterManager->TryChangeTouchActiveStatus(false);
    BaseDialog::Show();

    Sequence opening = rewardPresenter->AttachAnim(Entrance());
    rewardPresenter->PlayLightRotationAnim();
    OnShow(opening);
    opening_ = opening;
    opening_.Play();
}

void RevealDialog::Dismiss() {
    if (!IsShowing())
        return;
    // A dialog closed early must not go on with the remaining steps, such as the particles.
    opening_.Kill();
    FullScreen::Leave(FullScreen::Hud::Hides);
    Park().characterManager->TryChangeTouchActiveStatus(true);
    BaseDialog::Dismiss();
    // Comes last, so that a subclass can open another dialog once this one has been put away.
    OnDismissed();
}

Sequence RevealDialog::Entrance() {
    // Back to the starting values, since an earlier opening has left them at their final ones.
    bgImage->color.a = 0;
    title->color.a = 0;
    banner->SetLocalScale(0);
    Sequence entrance(GetObject());
    entrance.Append(Tweens::Fade(*bgImage, kDimming, kStepSeconds))
        .Append(Tweens::Scale(*banner, 1, kStepSeconds).Eased(Ease::OutBack))
        .Join(Tweens::Fade(*title, 1, kTitleFadeSeconds))
        .Wait(kStepSeconds)
        .Call([this] { particle->Play(); });
    pedestal->AppendEntrance(entrance);
    return entrance;
}

} // namespace TWGame
