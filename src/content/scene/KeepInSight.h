#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Content {

/// Keeps things in the sight of the camera on its object: whatever the camera draws in the way to one of them fades,
/// however it is modelled, and comes back once the way is clear.
class KeepInSight : public Engine::Component {
public:
    /// Kept in sight while it is active, upright from `low` to `high` above where it stands, or for a line, to the top
    /// of what is drawn of it if that is higher, such as a rider on a car.
    struct Watched {
        Engine::Ref<const Engine::Object> subject;
        float low = 0;
        float high = 0;
    };

    void Watch(const Engine::Object& subject, float low, float high);

    void LateUpdate() override;

private:
    static float TopOf(const Watched& watched);

    std::vector<Watched> watched_;
    Engine::Ref<Engine::Camera> camera_;
};

} // namespace Content
