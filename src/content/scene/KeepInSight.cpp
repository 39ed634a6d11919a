#include "content/scene/KeepInSight.h"

#include "engine/render/Camera.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <array>

namespace Content {

using namespace Engine;

namespace {

constexpr float kKneeShare = 0.25f; // of a figure's height, from where it is kept

std::vector<Ref<const PadOnOffer>>& PadsShown() {
    static std::vector<Ref<const PadOnOffer>> shown;
    return shown;
}

} // namespace

void PadOnOffer::OnEnable() {
    PadsShown().emplace_back(*this);
}

void PadOnOffer::OnDisable() {
    std::erase_if(PadsShown(), [this](const Ref<const PadOnOffer>& pad) { return !pad || pad.Get() == this; });
}

std::span<const Ref<const PadOnOffer>> PadOnOffer::Shown() {
    std::erase_if(PadsShown(), [](const Ref<const PadOnOffer>& pad) { return !pad; });
    return PadsShown();
}

void KeepInSight::Watch(const Object& subject, float low, float high, float halfWidth, const Object* figure) {
    watched_.push_back({subject, low, high, halfWidth, figure});
}

Bounds KeepInSight::DrawnOf(const Watched& watched) {
    Bounds drawn;
    std::vector<Mat4> pose;
    const Object& figure = watched.figure ? *watched.figure : *watched.subject;
    for (const MeshRenderer* renderer : figure.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsRunning() || !renderer->mesh)
            continue;
        const auto* figure = dynamic_cast<const JointedRenderer*>(renderer);
        pose.clear();
        if (figure)
            figure->AppendPose(pose);
        drawn.Include(pose.empty() ? renderer->LocalBounds().Transformed(renderer->GetObject().WorldMatrix())
                                   : figure->PosedBounds(pose));
    }
    return drawn;
}

void KeepInSight::LateUpdate() {
    if (!camera_)
        camera_ = GetObject().Require<Camera>();
    std::vector<Camera::Sight>& sights = camera_->keepInSight;
    sights.clear();
    std::erase_if(watched_, [](const Watched& watched) { return !watched.subject; });
    for (const Watched& watched : watched_) {
        if (!watched.subject->IsActive())
            continue;
        const Vec3 foot = watched.subject->Position();
        if (watched.high <= watched.low) {
            sights.push_back({foot + kUp * watched.low, foot + kUp * watched.high, watched.subject});
            continue;
        }
        const Bounds drawn = DrawnOf(watched);
        const float top = drawn.IsEmpty() ? watched.high : std::max(watched.high, drawn.max.y - foot.y);
        if (watched.halfWidth <= 0) {
            sights.push_back({foot + kUp * watched.low, foot + kUp * top, watched.subject});
            continue;
        }
        // Faces across it, so that whatever covers any of it on the screen lies between the camera and one: from its
        // knees up as wide as it is drawn, across its middle and across its front, as the camera looks north, where an
        // arm swung forward is drawn lower than it stands; and below them across its middle, only as wide as its body,
        // so that a kerb beside its feet does not fade the ground that it stands on.
        const float knees = watched.low + (top - watched.low) * kKneeShare;
        sights.push_back({.from = foot + kUp * watched.low,
                          .to = foot + kUp * knees,
                          .subject = watched.subject,
                          .across = kRight * watched.halfWidth});
        float left = -watched.halfWidth;
        float right = watched.halfWidth;
        float ahead = 0;
        if (!drawn.IsEmpty()) {
            left = std::min(left, glm::dot(drawn.min - foot, kRight));
            right = std::max(right, glm::dot(drawn.max - foot, kRight));
            ahead = std::min(ahead, glm::dot(drawn.min - foot, kForward));
        }
        for (const float depth : {0.0f, ahead}) {
            const Vec3 middle = foot + kRight * ((left + right) / 2) + kForward * depth;
            sights.push_back({.from = middle + kUp * knees,
                              .to = middle + kUp * top,
                              .subject = watched.subject,
                              .across = kRight * ((right - left) / 2)});
        }
    }
    KeepPads(sights);
}

// A pad is kept by the whole of its face: what covers any of it on the screen, its corners and rim too, fades. Only
// those on the screen are kept, so that the cost follows what is seen and not the size of the park.
void KeepInSight::KeepPads(std::vector<Camera::Sight>& sights) const {
    for (const Ref<const PadOnOffer>& pad : PadOnOffer::Shown()) {
        const Object& object = pad->GetObject();
        const Vec3 middle = object.Position() + kUp * PadOnOffer::kTop;
        const Vec3 along = Flat(object.Forward());
        if (glm::length(along) < 1e-3f)
            continue;
        const Vec3 forward = glm::normalize(along) * pad->halfWidth;
        const Vec3 across = glm::cross(kUp, forward);
        const auto onScreen = [&](Vec3 point) {
            const Vec3 seen = camera_->WorldToViewport(point);
            return seen.z > camera_->nearPlane && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
        };
        const bool isSeen = std::ranges::any_of(std::array{middle, middle - forward - across, middle - forward + across,
                                                           middle + forward + across, middle + forward - across},
                                                onScreen);
        if (isSeen)
            sights.push_back({.from = middle - forward, .to = middle + forward, .subject = object, .across = across});
    }
}

} // namespace Content
