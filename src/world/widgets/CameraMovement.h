#pragma once

#include "app/Prelude.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace TWGame {

/// Carries its object round the vertical axis of the world, turning it as it goes.
class CameraMovement : public Component {
public:
    static constexpr float kDegreesPerSecond = 75;

    void Update() override {
        Object& object = GetObject();
        const Quat turn = AngleAxis(kDegreesPerSecond * Time::Delta(), kUp);
        object.SetPosition(turn * object.Position()).SetRotation(glm::normalize(turn * object.Rotation()));
    }
};

} // namespace TWGame
