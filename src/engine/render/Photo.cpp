/*
 * Places a camera around a set of points and crops its picture to them. Frame first sets the eye
 * from the points' box, then projects the points through a loose lens. The outline found there
 * gives the final scale and shift.
 */
#include "engine/render/Photo.h"

#include "engine/core/Bounds.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kDistanceInRadii = 5; // far enough for a flattering lens
constexpr float kFill = 0.92F;

Bounds BoundsOf(std::span<const Vec3> points, const Mat4& projection) {
    Bounds bounds;
    for (const Vec3& point : points)
        bounds.Include(Project(projection, point));
    return bounds.IsEmpty() ? Bounds{Vec3(-1), Vec3(1)} : bounds;
}

} // namespace

View Photo::Frame(std::span<const Vec3> points) const {
    const Bounds bounds = BoundsOf(points, Mat4{1});
    // The lower limit keeps the eye off a single point, whose box has no size.
    const float distance = std::max(glm::length(bounds.Size()) / 2, 0.001F) * kDistanceInRadii;
    const Quat rotation = Euler(pitch, yaw, 0);

    View view{
        .eye = bounds.Center() - rotation * kForward * distance, .right = rotation * kRight, .up = rotation * kUp};
    view.farPlane = distance * 4;
    view.environment.hazeEnd = 0;
    // The sun stands over the photographer's shoulder, as it does over the player's.
    view.environment.towardSun = Euler(0, yaw, 0) * view.environment.towardSun;

    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // The points lie 4 to 6 radii from the eye, between planes at 1.25 and 20.
    const Mat4 loose =
        Perspective(30, aspect, distance / 4, view.farPlane) * glm::inverse(Compose(view.eye, rotation, Vec3(1)));
    const Bounds outline = BoundsOf(points, loose);
    // Clip space is 2 wide: an outline 0.5 across at zoom 1 is scaled by 3.68 to 1.84.
    const float scale = 2 * kFill * zoom / std::max({outline.Size().x, outline.Size().y, 0.001F});
    const Vec2 center = Vec2(outline.min) + Vec2(outline.Size()) * focus;
    view.worldToClip = Compose({-center * scale, 0}, kNoRotation, {scale, scale, 1}) * loose;
    return view;
}

} // namespace Engine
