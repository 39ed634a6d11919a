#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace TWGame {

/// Turns its object round and round: a spinner.
class ProgressIndicator : public Engine::Component {
public:
    bool autoPlay = true;
    Engine::Vec3 rotateVector3{0, 0, -360}; ///< degrees
    float duration = 1;                     ///< seconds

    void Play() { rotateTween_.Play(); }
    void Pause() { rotateTween_.Pause(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override { rotateTween_.Kill(); }

private:
    Engine::Tween rotateTween_;
};

} // namespace TWGame
