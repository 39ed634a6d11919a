#include "dinos/care/CloseUp.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace TWGame {
namespace {

constexpr Vec2 kFilled{1.05f, 0.7f}; // of the picture, by a box whose corners the animal leaves empty
constexpr float kNarrowestView = 20; // degrees

Tween Zoom(Camera& camera, float to, float seconds) {
    return Tweens::Value(
        camera.GetObject(), [&camera] { return camera.fieldOfView; },
        [&camera](float degrees) { camera.fieldOfView = degrees; }, to, seconds);
}

float FieldOfViewFor(const Object& camera, Object& dino) {
    const Bounds& body = Ref(dino.GetInChildren<MeshRenderer>())->LocalBounds();
    const Vec2 aspect = ScreenCanvas::Size() / ScreenCanvas::Size().y;
    float slope = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = glm::mix(body.min, body.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
        const Vec3 seen = camera.ToLocal(dino.Position() + Euler(0, 180, 0) * point);
        const Vec2 needed = glm::abs(Vec2(seen)) / seen.z / aspect / kFilled;
        slope = std::max({slope, needed.x, needed.y});
    }
    return std::max(kNarrowestView, 2 * glm::degrees(std::atan(slope)));
}

} // namespace

void FrameCloseUp(Camera& camera, Object& dino, float seconds) {
    Zoom(camera, FieldOfViewFor(camera.GetObject(), dino), seconds);
}

void LeaveCloseUp(const Camera& closeUp, Camera& main, float seconds) {
    Zoom(main, std::exchange(main.fieldOfView, closeUp.fieldOfView), seconds);
}

} // namespace TWGame
