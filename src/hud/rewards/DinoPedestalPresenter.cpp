/*
 * Puts one model at a time on a pedestal, has a dinosaur growl a second later, and adds the
 * pedestal's entrance to a sequence that the caller owns and plays. Dinosaurs and other models
 * share one reference, so placing either kind destroys the one before it.
 */
#include "hud/rewards/DinoPedestalPresenter.h"

#include "app/Layers.h"
#include "app/audio/SEPlayer.h"
#include "app/audio/SettingManager.h"
#include "dinos/registry/DinoMetadataModel.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

#include <array>

namespace TWGame {
namespace {

constexpr float kFullScale = 30;
constexpr Vec3 kRestEuler{-106, 0, -21};
constexpr float kEntranceSeconds = 1;
constexpr double kSecondsBeforeGrowl = 1;
// Canvas units to a unit of the model, by body type.
constexpr std::array kMagnifications{90.0f, 50.0f, 40.0f, 30.0f, 15.0f};

void Growl(const Object& dino) {
    dino.Require<Animator>().SetTrigger("growl");
    if (!SettingManager::Instance().IsSoundEffectOpen())
        return;
    auto& voice = dino.Require<AudioSource>();
    voice.spatialBlend = 0;
    voice.Play();
}

} // namespace

void DinoPedestalPresenter::Place(const DinoMetadataModel& species) {
    Object& dino = PlaceModel(species.path);
    // The pedestal ends its entrance at scale 30, so that factor is divided out here: 90 becomes
    // 3, and 15 becomes 0.5. A body type outside the table leaves the model's scale alone.
    if (const auto size = static_cast<std::size_t>(species.bodyType); size < kMagnifications.size())
        dino.SetLocalScale(kMagnifications.at(size) / kFullScale);
    After(dino, kSecondsBeforeGrowl, [&dino] { Growl(dino); });
}

Object& DinoPedestalPresenter::PlaceModel(std::string_view key) {
    if (model_)
        model_->Destroy();
    model_ = Instantiate(key, &GetObject());
    return model_->SetLayerRecursively(Layers::kUI).SetLocalEuler(kUprightEuler);
}

void DinoPedestalPresenter::AppendEntrance(Sequence& sequence) const {
    // This takes effect at the call, not when the sequence gets here, so the pedestal stays hidden
    // during the earlier steps.
    Object& pedestal = GetObject().SetLocalScale(0).SetLocalEuler(kRestEuler);
    sequence.Call([] { SEPlayer::Instance().PlayOneShot("ShowDino"); })
        .Append(Tweens::Scale(pedestal, kFullScale, kEntranceSeconds).Eased(Ease::OutExpo))
        .Join(Tweens::Spin(pedestal, {0, 0, 360}, kEntranceSeconds).Eased(Ease::OutExpo));
}

} // namespace TWGame
