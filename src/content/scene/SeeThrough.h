#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Content {

/// Thins something tall, such as a gate's sign, while the avatar walks where that would hide it from the camera.
class SeeThrough : public Engine::Component {
public:
    /// `behind` is x and z from this component's object.
    SeeThrough(std::vector<Engine::Ref<Engine::MeshRenderer>> renderers, Engine::Rect behind);

    void Update() override;

private:
    bool HidesAvatar() const;

    std::vector<Engine::Ref<Engine::MeshRenderer>> renderers_;
    Engine::Rect behind_;
    float alpha_ = 1;
};

/// Thins all the parts of a model that is tall enough to hide the avatar. `parent` stands at its foot.
void AddSeeThrough(Engine::Object& parent, Engine::Object& model);

} // namespace Content
