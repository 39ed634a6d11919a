#include "content/scene/KeepInSight.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Content {

using namespace Engine;

void KeepInSight::Watch(const Object& subject, float low, float high) {
    watched_.push_back({subject, low, high});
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
        sights.push_back({foot + kUp * watched.low, foot + kUp * TopOf(watched), watched.subject});
    }
}

} // namespace Content
