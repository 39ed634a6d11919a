#pragma once

#include "app/Prelude.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace TWGame {

/// Tumbles its object about its own x and y axes.
class AutoRotate : public Component {
public:
    float m_Speed = 30; ///< degrees a second

    void Update() override {
        const float degrees = m_Speed * Time::Delta();
        GetObject().Rotate({degrees, degrees, 0});
    }
};

} // namespace TWGame
