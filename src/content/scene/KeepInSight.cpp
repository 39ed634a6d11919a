#include "content/scene/KeepInSight.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace Content {

using namespace Engine;

void KeepInSight::Watch(const Object& subject, float low, float high) {
    watched_.push_back({subject, low, high});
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
        sights.push_back({foot + kUp * watched.low, foot + kUp * watched.high, watched.subject});
    }
}

} // namespace Content
