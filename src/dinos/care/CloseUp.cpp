#include "dinos/care/CloseUp.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace TWGame {
namespace {

constexpr Vec2 kFilled{1.1f, 0.62f};  // of the picture, by a box whose corners the animal leaves empty
constexpr float kNarrowestView = 20;  // degrees
constexpr float kClearedShare = 0.8f; // of the way to the nearest thing that belongs in the picture

/// The running zoom of the main camera, which must reach that camera's own before another starts.
struct ZoomBack {
    Tween tween;
};

Tween Zoom(Camera& camera, float to, float seconds) {
    return Tweens::Value(
        camera.GetObject(), [&camera] { return camera.fieldOfView; },
        [&camera](float degrees) { camera.fieldOfView = degrees; }, to, seconds);
}

/// In the camera's space, once the dinosaur has turned to face south.
Bounds BodyAsSeen(const Object& camera, const Object& dino) {
    const Mat4 facingSouth = glm::translate(Mat4(1), dino.Position()) * glm::mat4_cast(Euler(0, 180, 0));
    return Ref(dino.GetInChildren<MeshRenderer>())
        ->LocalBounds()
        .Transformed(glm::inverse(camera.WorldMatrix()) * facingSouth);
}

float FieldOfViewFor(const Bounds& body) {
    const Vec2 needed = Vec2(body.Size()) / kFilled / Vec2(Service<Screen>().Aspect(), 1);
    const float slope = std::max(needed.x, needed.y) / 2 / body.Center().z;
    return std::max(kNarrowestView, 2 * glm::degrees(std::atan(slope)));
}

/// How far ahead the ground at that height meets the bottom edge of the picture.
float GroundDepth(const Object& camera, float fieldOfView, float groundHeight) {
    const Vec3 bottomEdge = camera.Rotation() * Vec3(0, -std::tan(glm::radians(fieldOfView) / 2), 1);
    return (groundHeight - camera.Position().y) / bottomEdge.y;
}

} // namespace

void FrameCloseUp(Camera& camera, const Object& dino, float seconds) {
    const Object& eye = camera.GetObject();
    const Bounds body = BodyAsSeen(eye, dino);
    Object& mount = eye.Ancestor(1);
    mount.SetPosition(mount.Position() + eye.Rotation() * Vec3(Vec2(body.Center()), 0));

    const float fieldOfView = FieldOfViewFor(body);
    // Cuts away a treetop or a nest mate that would be in the way.
    camera.nearPlane = kClearedShare * std::min(body.min.z, GroundDepth(eye, fieldOfView, dino.Position().y));
    Zoom(camera, fieldOfView, seconds);
}

void LeaveCloseUp(const Camera& closeUp, Camera& main, float seconds) {
    Tween& zoom = Service<ZoomBack>().tween;
    zoom.Complete();
    zoom = Zoom(main, std::exchange(main.fieldOfView, closeUp.fieldOfView), seconds);
}

} // namespace TWGame
