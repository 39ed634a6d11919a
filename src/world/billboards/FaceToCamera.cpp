/*
 * Tilts its object toward the camera in LateUpdate, and looks for a camera again whenever it holds
 * none.
 */
#include "world/billboards/FaceToCamera.h"

#include "app/Tags.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace TWGame {

namespace {

Ref<Camera> FindCamera() {
    // The tagged mini-game camera is a fallback for when there is no main camera.
    if (Ref<Camera> main = Camera::Main())
        return main;
    const Object* miniGame = Object::FindWithTag(TWConstant::MINI_GAME_CAMERA_TAG);
    return miniGame ? miniGame->Get<Camera>() : nullptr;
}

} // namespace

void FaceToCamera::Awake() {
    mainCamera = Camera::Main();
}

void FaceToCamera::LateUpdate() {
    if (!mainCamera)
        mainCamera = FindCamera();
    if (!mainCamera)
        return;
    Object& panel = GetObject();
    const Quat awayFromCamera = LookRotation(panel.Position() - mainCamera->GetObject().Position());
    // Only the pitch is kept; yaw and roll are set to 0.
    panel.SetRotation(Euler(EulerAngles(awayFromCamera).x, 0, 0));
}

} // namespace TWGame
