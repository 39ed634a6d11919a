/*
 * Turns an object's place and the lens settings into view and projection matrices, and maps points
 * between world, viewport and screen. The way to the screen runs through both matrices. The way
 * back undoes the lens by hand, so a change to ProjectionMatrix must be matched in ScreenToWorld.
 */
#include "engine/render/Camera.h"

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/render/View.h"
#include "engine/scene/Object.h"

namespace Engine {

Ref<Camera> Camera::Main() {
    const Object* object = Object::FindWithTag(kMainTag);
    return object ? object->Get<Camera>() : nullptr;
}

Mat4 Camera::ViewMatrix() const {
    // The scale is set to 1 so that a scaled object does not stretch the view.
    return glm::inverse(Compose(GetObject().Position(), GetObject().Rotation(), Vec3(1)));
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    // Clip space runs from -1 to 1 across the screen, twice the viewport's span.
    const Mat4 shifted =
        glm::translate(Mat4(1), Vec3(lensShift * 2.0F, 0)) * glm::scale(Mat4(1), Vec3(lensZoom, lensZoom, 1));
    if (!orthographic)
        return shifted * Perspective(fieldOfView, aspect, nearPlane, farPlane);
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;
    return shifted * glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 ahead = Project(ViewMatrix(), point);
    const Vec2 clip = Project(ProjectionMatrix(Service<Screen>().Aspect()), ahead);
    return {clip * 0.5F + 0.5F, ahead.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Service<Screen>().Size(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Screen& screen = Service<Screen>();
    // At 45 degrees and z = 10 this is 10 * tan(22.5 degrees), about 4.14. The lines below take
    // off the shift before the zoom, the reverse of ProjectionMatrix.
    const float halfHeight = orthographic ? orthographicSize : point.z * std::tan(glm::radians(fieldOfView) / 2);
    const Vec2 viewport = Vec2(point) / screen.Size() - lensShift;
    const Vec2 offset = (viewport * 2.0F - 1.0F) / lensZoom * Vec2(screen.Aspect(), 1) * halfHeight;
    return GetObject().Position() + GetObject().Rotation() * Vec3(offset, point.z);
}

Ray Camera::ScreenToRay(Vec2 point) const {
    // Two depths under one pixel give the direction for either projection; nearPlane and farPlane
    // must differ.
    const Vec3 origin = ScreenToWorld({point, nearPlane});
    return {origin, glm::normalize(ScreenToWorld({point, farPlane}) - origin)};
}

} // namespace Engine
