#include "dinos/reveal/RevealDialog.h"

#include "app/GameCenter.h"
#include "app/Layers.h"
#include "app/audio/SEPlayer.h"
#include "app/ui/DialogManager.h"
#include "app/ui/widgets/RewardPresenter.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "visitors/avatar/CharacterManager.h"

namespace TWGame {

namespace {

constexpr float kDimming = 0.6f;
constexpr float kStepSeconds = 0.2f;
constexpr float kTitleFadeSeconds = 0.07f;
constexpr float kSpinSeconds = 1;
constexpr float kPedestalScale = 30;

void SetDialogsActive(bool active) {
    for (const std::vector<Object*> dialogs = Dialogs().DialogParent().Children(); Object * dialog : dialogs)
        dialog->SetActive(active);
}

} // namespace

void RevealDialog::Show() {
    if (IsShowing())
        return;
    SetDialogsActive(false);
    GetObject().SetActive(true);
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
    opening_.Kill();
    SetDialogsActive(true);
    Park().characterManager->TryChangeTouchActiveStatus(true);
    BaseDialog::Dismiss();
    OnDismissed();
}

Object& RevealDialog::PlaceModel(std::string_view key, float scale) {
    stand->DestroyChildren();
    return Instantiate(key, stand.Get()).SetLayerRecursively(Layers::kUI).SetLocalScale(scale);
}

Sequence RevealDialog::Entrance() {
    bgImage->color.a = 0;
    title->color.a = 0;
    banner->SetLocalScale(0);
    pedestal->SetLocalScale(0).SetLocalRotation(kNoRotation);
    return Sequence(GetObject())
        .Append(Tweens::Fade(*bgImage, kDimming, kStepSeconds))
        .Append(Tweens::Scale(*banner, 1, kStepSeconds).Eased(Ease::OutBack))
        .Join(Tweens::Fade(*title, 1, kTitleFadeSeconds))
        .Wait(kStepSeconds)
        .Call([this] { Burst(); })
        .Append(Tweens::Scale(*pedestal, kPedestalScale, kSpinSeconds).Eased(Ease::OutExpo))
        .Join(Tweens::Spin(*pedestal, kUp * 360.0f, kSpinSeconds).Eased(Ease::OutExpo));
}

void RevealDialog::Burst() const {
    particle->Play();
    SEPlayer::Instance().PlayOneShot("ShowDino");
}

} // namespace TWGame
