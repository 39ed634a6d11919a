#include "content/dinos/models/Portrait.h"

#include "engine/core/Bounds.h"
#include "engine/render/Photo.h"

#include <algorithm>

namespace Content::Dinos {

using namespace Engine;

namespace {

constexpr int kPortraitSize = 160; // pixels
constexpr int kWholeBodySize = 320;
/// The share of a portrait that the head fills.
constexpr float kHeadFill = 0.92f;

} // namespace

IconView PortraitView(const Species& species) {
    IconView icon{.size = kPortraitSize, .yaw = 228, .pitch = 10};
    const Model model = species.Build();
    std::vector<Vec3> points;
    std::vector<Vec3> headPoints;
    const int headJoints[] = {model.JointIndex("Head"), model.JointIndex("Jaw")};
    for (const Model::Triangle& triangle : model.Triangles()) {
        for (const Model::Corner& corner : triangle.corners) {
            points.push_back(corner.position);
            if (std::ranges::count(headJoints, corner.joint) > 0) {
                headPoints.push_back(corner.position);
            }
        }
    }
    const Mat4 toPicture = Photo{.yaw = icon.yaw, .pitch = icon.pitch}.Frame(points).worldToClip;
    const auto outlineOf = [&](const std::vector<Vec3>& corners) {
        Bounds outline;
        for (const Vec3& corner : corners) {
            outline.Include(Project(toPicture, corner));
        }
        return outline;
    };
    const Bounds whole = outlineOf(points);
    const Bounds head = outlineOf(headPoints);
    icon.zoom = kHeadFill * std::max(whole.Size().x, whole.Size().y) / std::max(head.Size().x, head.Size().y);
    icon.focus = Vec2(head.Center() - whole.min) / Vec2(whole.Size());
    return icon;
}

IconView WholeBodyView(const Species& species) {
    // Wings vanish when seen edge on.
    const bool winged = species.gait == Gait::Wings;
    return {.size = kWholeBodySize, .yaw = winged ? 220.0f : 232.0f, .pitch = winged ? 34.0f : 14.0f};
}

} // namespace Content::Dinos
