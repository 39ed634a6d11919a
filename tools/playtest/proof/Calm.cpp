/*
 * Tells whether the park is back in its usual state after dialogs and ads, and brings it there.
 * WhatIsHeld runs the checks in order and names the first thing not given back; CloseEverything
 * presses ways out until that name is empty.
 */
#include "playtest/proof/Calm.h"

#include "app/GameCenter.h"
#include "app/Layers.h"
#include "app/audio/SettingManager.h"
#include "app/audio/SoundPresenter.h"
#include "app/helpers/CameraHelper.h"
#include "app/storage/Saved.h"
#include "app/ui/DialogManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"
#include "playtest/Player.h"
#include "visitors/avatar/CharacterManager.h"

#include <algorithm>

namespace Playtest {

using namespace TWGame;

namespace {

constexpr double kClosingSeconds = 120;
constexpr double kPauseSeconds = 0.4;
constexpr float kCameraSlack = 0.05f;

// One switch-off must be enough: a counter that was given back twice would let the avatar walk behind a dialog.
bool IsTouchBalanced() {
    // Must be called while touches are active, which WhatIsHeld checks first. Switching off and on
    // again leaves the counter as it was; if one switch-off doesn't stop the touches, the count
    // was too high.
    CharacterManager& characters = *Park().characterManager;
    characters.TryChangeTouchActiveStatus(false);
    const bool wentOff = !characters.IsTouchActive();
    characters.TryChangeTouchActiveStatus(true);
    return wentOff;
}

bool IsSoundAsSet() {
    const SettingManager& settings = SettingManager::Instance();
    // A setting that was never saved counts as on. For the music the check is whether it really
    // plays, not just what the manager says.
    const auto isOn = [](const char* key) { return Saved::Int(key, 1) == 1; };
    return settings.IsSoundEffectOpen() == isOn(SettingManager::Keys::SOUND_EFFECT_KEY) &&
           SoundPresenter::Instance().MainBGMAudioSource().IsPlaying() == isOn(SettingManager::Keys::MUSIC_KEY);
}

bool IsCameraHome() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return false;
    const Object& object = camera->GetObject();
    // Comparing forward vectors avoids comparing angles, where the same direction can have several
    // values.
    const Vec3 usualForward = Euler(CameraHelper::kUsualEuler) * Vec3(0, 0, 1);
    // The camera must hang on the current character, with its usual offset, direction and field of
    // view, which is read from a fresh Camera. Its mask must include all the people layers, but
    // may hold more.
    return object.Parent() == &Park().characterManager->CurrentCharacterTransform() &&
           glm::distance(object.LocalPosition(), CameraHelper::kUsualOffset) < kCameraSlack &&
           glm::distance(object.Rotation() * Vec3(0, 0, 1), usualForward) < kCameraSlack &&
           std::abs(camera->fieldOfView - Camera().fieldOfView) < kCameraSlack &&
           (camera->cullingMask & Layers::kPeopleMask) == Layers::kPeopleMask;
}

void PressAWayOut(Player& player) {
    // Tries the ad's button before the ordinary one, and falls back on the top dialog when neither
    // can be pressed.
    for (const char* name : {"CloseAd", "Close"}) {
        if (player.CanPress(name) && player.TryPress(name))
            return;
    }
    player.CloseTopDialog();
}

} // namespace

// An empty answer means that all is given back. The order matters: the balance test needs active
// touches, and the later checks run only when the earlier ones pass.
std::string WhatIsHeld() {
    if (!Park().characterManager->IsTouchActive())
        return "the touches";
    if (!IsTouchBalanced())
        return "a touch counter that is balanced";
    if (Service<Pointer>().WidgetAt(Service<Screen>().Size() / 2.0f))
        return "the middle of the screen";
    if (!Dialogs().MainUI().IsActive())
        return "the HUD";
    if (!std::ranges::all_of(Dialogs().DialogParent().Children(), &Object::IsActive))
        return "the other dialogs";
    if (!IsSoundAsSet())
        return "the sound";
    return IsCameraHome() ? "" : "the camera";
}

void CloseEverything(Player& player) {
    const double deadline = player.SecondsPlayed() + kClosingSeconds;
    // Asks afresh after each press, so the message of a timeout names what is still held at that
    // point.
    for (std::string held = WhatIsHeld(); !held.empty(); held = WhatIsHeld()) {
        player.Expect(player.SecondsPlayed() < deadline, "closing what is open to give back " + held);
        PressAWayOut(player);
        player.Wait(kPauseSeconds);
    }
}

} // namespace Playtest
