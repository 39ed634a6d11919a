#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace Content {

/// Thins something tall, such as a gate's sign, while the avatar walks where that would hide it from the camera.
class SeeThrough : public Engine::Component {
public:
    /// `behind` is x and z from this component's object.
    SeeThrough(Engine::MeshRenderer& renderer, Engine::Rect behind);

    void Update() override;

private:
    bool HidesAvatar() const;

    Engine::Ref<Engine::MeshRenderer> renderer_;
    Engine::Rect behind_;
    float alpha_ = 1;
};

} // namespace Content
