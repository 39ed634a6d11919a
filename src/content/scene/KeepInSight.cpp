#include "content/scene/KeepInSight.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <array>

namespace Content {

using namespace Engine;

namespace {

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
