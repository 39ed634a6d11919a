#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Content {

/// On a price board's volume: pops the board's tag up when it appears, lets it bob, and lifts it over the head of an
/// avatar that steps on the board.
class PriceTagMotion : public Engine::Component {
public:
    explicit PriceTagMotion(Engine::Object& tag);

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& /*avatar*/) override { isStoodOn_ = true; }
    void OnTriggerExit(Engine::Collider& /*avatar*/) override { isStoodOn_ = false; }

private:
    Engine::Ref<Engine::Object> tag_;
    float lift_ = 0; ///< 0 at rest, 1 over the avatar
    bool isStoodOn_ = false;
};

} // namespace Content
