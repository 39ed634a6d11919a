/*
 * Loads a prop's model under its own object, and on the avatar's first touch flies the camera to
 * it and then opens the event dialog.
 */
#include "economy/props/RandomDropPropPresenter.h"

#include "app/GameCenter.h"
#include "app/Layers.h"
#include "app/ui/DialogManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "hud/rewards/EventItemDialog.h"
#include "visitors/avatar/CharacterManager.h"

namespace TWGame {
namespace {

constexpr Vec3 kCloseUpOffset{0, 11.2f, -12.1f};
constexpr float kSwoopSeconds = 0.5f;

} // namespace

void RandomDropPropPresenter::Start() {
    InstantiateAsync(propModel.MetaModel.ModelName, &GetObject());
}

void RandomDropPropPresenter::TriggerEntered() {
    const Ref<Camera> camera = Camera::Main();
    // A refused touch leaves isSetOff_ false, so the prop can still act on a later entry.
    if (isSetOff_ || !camera || !Park().characterManager->IsTouchActive())
        return;
    isSetOff_ = true;
    Park().characterManager->TryChangeTouchActiveStatus(false);
    camera->cullingMask &= ~Layers::kCloseUpMask;
    // The callback holds its own copy of the prop, so the dialog does not depend on this component
    // still existing when the flight ends.
    Tweens::Move(camera->GetObject(), GetObject().Position() + kCloseUpOffset, kSwoopSeconds)
        .OnComplete([prop = propModel] { Dialogs().GetEventItemDialog().Initialize(prop).Show(prop); });
}

} // namespace TWGame
