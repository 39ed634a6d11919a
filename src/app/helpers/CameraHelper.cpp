#include "app/helpers/CameraHelper.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

#include <map>

namespace TWGame::CameraHelper {
namespace {

struct Glides {
    std::map<const Object*, Tween> byCamera;
};

} // namespace

void ReturnBehindAvatar(float seconds) {
    Object& camera = Camera::Main()->GetObject();
    Sequence(camera)
        .Append(Tweens::LocalMove(camera, kUsualOffset, seconds))
        .Join(Tweens::LocalRotate(camera, kUsualEuler, seconds));
}

bool IsCloseUp() {
    return !Camera::Main();
}

void SmoothnessChangeCamera(Object& fromCamera, Object& toCamera, float duration) {
    // A camera that is still gliding would take a point on its way for its own place, and stay there for good.
    Tween& glide = Service<Glides>().byCamera[&toCamera];
    glide.Complete();

    const Vec3 ownPosition = toCamera.LocalPosition();
    const Quat ownRotation = toCamera.LocalRotation();
    fromCamera.SetActive(false);
    toCamera.SetPosition(fromCamera.Position()).SetRotation(fromCamera.Rotation());
    glide = Sequence(toCamera)
                .Append(Tweens::LocalMove(toCamera, ownPosition, duration))
                .Join(Tweens::LocalRotate(toCamera, ownRotation, duration));
    toCamera.SetActive(true);
}

} // namespace TWGame::CameraHelper
