#include "content/dinos/models/Portrait.h"

#include "engine/core/Bounds.h"
#include "engine/render/ModelIcon.h"
#include "engine/render/Photo.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace Content::Dinos {

using namespace Engine;

namespace {

constexpr int kPortraitSize = 160; // pixels
constexpr int kWholeBodySize = 320;
/// The share of a portrait that the head fills.
constexpr float kHeadFill = 0.78f;
/// A small head leaves room for the plates or the neck that its owner is known by.
constexpr float kClosestZoom = 2.1f;
/// How far from the middle of a portrait the nose and the crown come, as a share of its side.
constexpr float kReachFromMiddle = 0.36f;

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
    const float side = std::max(whole.Size().x, whole.Size().y);
    icon.zoom = std::min(kClosestZoom, kHeadFill * side / std::max(head.Size().x, head.Size().y));
    // Room to spare goes to the body behind the head, not to the sky before it.
    const Vec2 center =
        glm::min(Vec2(head.Center()), Vec2(head.max.x, whole.max.y) - kReachFromMiddle * side / icon.zoom);
    icon.focus = (center - Vec2(whole.min)) / Vec2(whole.Size());
    return icon;
}

/// Cuts a picture round and lays it on a patch of sky, so that the body ends at an edge that looks meant.
Image Badge(Image picture) {
    const float radius = picture.width / 2.0f;
    for (int y = 0; y < picture.height; ++y) {
        const Color sky = Lerp(Palette::Glass, Palette::Foam, static_cast<float>(y) / picture.height);
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t* pixel = picture.At(x, y);
            const Vec3 color =
                Lerp(Vec3(sky.r, sky.g, sky.b) * 255.0f, Vec3(pixel[0], pixel[1], pixel[2]), pixel[3] / 255.0f);
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = static_cast<std::uint8_t>(color[channel]);
            }
            const float inside = radius - glm::length(Vec2(x, y) + 0.5f - radius);
            pixel[3] = static_cast<std::uint8_t>(255 * Clamp01(inside));
        }
    }
    return picture;
}

IconView WholeBodyView(const Species& species) {
    if (Walks(species.gait)) {
        return {.size = kWholeBodySize, .yaw = 235, .pitch = 14};
    }
    // Wings and flippers vanish when seen edge on.
    return {.size = kWholeBodySize, .yaw = 228, .pitch = species.gait == Gait::Wings ? 36.0f : 24.0f};
}

} // namespace

SpritePtr MakePortrait(const Species& species) {
    const auto paint = [species] {
        return Badge(MakeModelIcon(species.Key(), PortraitView(species))->texture->Pixels());
    };
    return std::make_shared<const Sprite>(Sprite{std::make_shared<const Texture>(kPortraitSize, kPortraitSize, paint)});
}

SpritePtr MakeWholeBodyIcon(const Species& species) {
    return MakeModelIcon(species.Key(), WholeBodyView(species));
}

} // namespace Content::Dinos
