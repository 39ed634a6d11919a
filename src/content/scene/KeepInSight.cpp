#include "content/scene/KeepInSight.h"

#include "engine/render/Camera.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Content {

using namespace Engine;

namespace {

constexpr float kKneeShare = 0.25f;  // of a figure's height above where it is kept: its knees
constexpr float kFigureReach = 2.5f; // from its middle, flat: the guide's chevrons and a costume's rings lie farther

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

void KeepInSight::Watch(const Object& subject, float low, float high, float halfWidth) {
    watched_.push_back({subject, low, high, halfWidth});
}

void KeepInSight::WatchFaces(const Object& subject, Faces faces) {
    faces_.emplace_back(subject, std::move(faces));
}

float KeepInSight::TopOf(const Watched& watched) {
    float top = watched.high;
    if (watched.high <= watched.low)
        return top;
    const float foot = watched.subject->Position().y;
    for (const MeshRenderer* renderer : watched.subject->GetAllInChildren<MeshRenderer>()) {
        if (renderer->IsRunning() && renderer->mesh)
            top = std::max(top, renderer->LocalBounds().Transformed(renderer->GetObject().WorldMatrix()).max.y - foot);
    }
    return top;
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
        const float top = TopOf(watched);
        sights.push_back({foot + kUp * watched.low, foot + kUp * top, watched.subject});
        if (watched.halfWidth > 0) {
            for (const float side : {-watched.halfWidth, watched.halfWidth})
                sights.push_back(
                    {foot + kRight * side + kUp * watched.low, foot + kRight * side + kUp * top, watched.subject});
            if (const auto outline = Outline(watched, watched.low + (top - watched.low) * kKneeShare))
                sights.push_back(*outline);
        }
    }
    std::erase_if(faces_, [](const auto& each) { return !each.first; });
    for (const auto& [subject, faces] : faces_) {
        if (subject->IsActive())
            faces(*camera_, sights);
    }
    KeepPads(sights);
}

// A face upright across the figure's middle, facing the camera, that each corner of it drawn above its knees is seen
// through: as wide on the screen as its arms reach and as high as the back of its hat. Whatever covers any of that
// lies between the eye and the face. Below the knees only its lines are kept, so that a kerb or a hummock by its
// feet does not fade the ground that it stands on.
std::optional<Camera::Sight> KeepInSight::Outline(const Watched& watched, float knees) const {
    const Vec3 eye = camera_->GetObject().Position();
    const Vec3 foot = watched.subject->Position();
    const Vec3 along = Flat(foot - eye);
    if (glm::length(along) < 1e-3f)
        return std::nullopt;
    const Vec3 forward = glm::normalize(along);
    const Vec3 right = glm::cross(kUp, forward);
    const float depth = glm::dot(foot - eye, forward);
    float left = std::numeric_limits<float>::max();
    float rightmost = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::lowest();
    const auto include = [&](Vec3 corner) {
        if (corner.y < foot.y + knees || glm::length(Flat(corner - foot)) > kFigureReach)
            return;
        const float away = glm::dot(corner - eye, forward);
        if (away < 1e-3f)
            return;
        const Vec3 seen = eye + (corner - eye) * (depth / away);
        left = std::min(left, glm::dot(seen - foot, right));
        rightmost = std::max(rightmost, glm::dot(seen - foot, right));
        top = std::max(top, seen.y - foot.y);
    };
    std::vector<Mat4> pose;
    for (const MeshRenderer* renderer : watched.subject->GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsRunning() || !renderer->mesh)
            continue;
        const bool isSolid = std::ranges::any_of(
            renderer->materials, [](const MaterialPtr& material) { return !material || !material->translucent; });
        if (!isSolid)
            continue;
        pose.clear();
        if (const auto* figure = dynamic_cast<const JointedRenderer*>(renderer))
            figure->AppendPose(pose);
        const Mesh& mesh = *renderer->mesh;
        const Mat4& matrix = renderer->GetObject().WorldMatrix();
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            const bool posed = i < mesh.joints.size() && mesh.joints[i] < pose.size();
            include((posed ? pose[mesh.joints[i]] : matrix) * Vec4(mesh.positions[i], 1));
        }
    }
    if (left > rightmost || top <= knees)
        return std::nullopt;
    const Vec3 middle = foot + right * ((left + rightmost) / 2);
    return Camera::Sight{.from = middle + kUp * knees,
                         .to = middle + kUp * top,
                         .subject = watched.subject,
                         .across = right * ((rightmost - left) / 2)};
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
