#include "content/guide/GoalInFrame.h"

#include "app/Tags.h"
#include "app/helpers/CameraHelper.h"
#include "content/facilities/CardPlacement.h"
#include "content/guide/GuideArrow.h"
#include "content/scene/KeepInSight.h"
#include "content/ui/layouts/Hud.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "visitors/guide/ArrowGuiderPresenter.h"

#include <array>
#include <limits>
#include <span>
#include <vector>

namespace Content {

using namespace Engine;
using namespace TWGame;

namespace {

constexpr float kPoseSlack = 0.01f; // world units off its usual place at which the camera is taken to have moved away

/// Whether the camera stands where it follows the avatar, rather than looking elsewhere for a while, as at a drone
/// that brings a dinosaur or a wallet found on the road.
bool FollowsTheAvatar(const Object& camera) {
    const Object* parent = camera.Parent();
    return parent && parent->Tag() == TWConstant::PLAYER_TAG &&
           glm::distance(camera.LocalPosition(), CameraHelper::kUsualOffset) < kPoseSlack;
}

/// Grows `rect` to hold where `corners` are drawn; false where one lies behind the eye.
bool AddProjected(const Camera& camera, std::span<const Vec3> corners, Rect& rect) {
    for (const Vec3& corner : corners) {
        const Vec3 point = camera.WorldToScreen(corner);
        if (point.z <= camera.nearPlane)
            return false;
        rect.min = glm::min(rect.min, Vec2(point));
        rect.max = glm::max(rect.max, Vec2(point));
    }
    return true;
}

std::array<Vec3, 4> SquareRound(Vec3 middle, float halfWidth) {
    std::array<Vec3, 4> corners;
    for (int corner = 0; corner < 4; ++corner)
        corners[corner] = middle + Vec3(corner % 2 ? 1 : -1, 0, corner / 2 ? 1 : -1) * halfWidth;
    return corners;
}

} // namespace

std::optional<Rect> GuideGoalFrame(const Camera& camera) {
    const ArrowGuiderPresenter* guide = ArrowGuiderPresenter::Find();
    const std::optional<Vec3> target = guide ? guide->Target() : std::nullopt;
    if (!target)
        return std::nullopt;
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    if (!AddProjected(camera, SquareRound(*target, kGuideRingRim), rect))
        return std::nullopt;
    for (const Ref<const PadOnOffer>& pad : PadOnOffer::Shown()) {
        if (!pad || !pad->Holds(*target))
            continue;
        const Vec3 face = pad->GetObject().Position() + kUp * PadOnOffer::kTop;
        if (!AddProjected(camera, SquareRound(face, pad->halfWidth), rect))
            return std::nullopt;
    }
    return rect;
}

Vec2 GoalInFrame::WantedLean(const Camera& camera) const {
    if (!FollowsTheAvatar(camera.GetObject()))
        return Vec2(0);
    const auto goal = GuideGoalFrame(camera);
    if (!goal)
        return Vec2(0);
    // Where it would be drawn were the picture not leaning.
    const Vec2 size = Service<Screen>().Size();
    const Vec2 leant = camera.lensShift * size;
    const Rect centred{goal->min - leant, goal->max - leant};
    const Rect screen{Vec2(0), size};
    // Only while it is on the screen: one far off is the chevrons' to lead to.
    if (!screen.Contains(centred.Center()))
        return Vec2(0);
    const float pixels = ScreenCanvas::PixelsPerUnit();
    std::vector<Rect> hud;
    for (const Rect& rect : HudRects(true))
        hud.push_back(rect.Expanded(kRoomFromHud * pixels));
    return LeastWayOff(centred, hud, screen.Expanded(-kRoomFromEdge * pixels), kMostLean * pixels);
}

void GoalInFrame::Update() {
    Camera* camera = GetObject().Get<Camera>();
    if (!camera)
        return;
    const Vec2 size = Service<Screen>().Size();
    const Vec2 leant = camera->lensShift * size;
    const Vec2 way = WantedLean(*camera) - leant;
    const float step = kLeanSpeed * ScreenCanvas::PixelsPerUnit() * Time::Delta();
    camera->lensShift = (glm::length(way) <= step ? leant + way : leant + glm::normalize(way) * step) / size;
}

} // namespace Content
