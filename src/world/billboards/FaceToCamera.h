#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace TWGame {

/// Keeps a panel in the world tilted toward the camera. It never turns sideways, so its text stays level on screen.
class FaceToCamera : public Component {
public:
    Ref<Engine::Camera> mainCamera;

    void Awake() override;
    void LateUpdate() override;
};

} // namespace TWGame
