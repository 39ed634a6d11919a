#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace Content {

/// On a price board's volume: pops the board's tag up when it appears, lets it bob, lifts it over the head of an
/// avatar that steps on the board, thins it out while it would hide an avatar that stands behind, and leans it away
/// from a neighbour's tag that it would overlap on the screen.
class PriceTagMotion : public Engine::Component {
public:
    PriceTagMotion(Engine::Object& tag, Engine::CanvasGroup& fade);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(Engine::Collider& /*avatar*/) override { isStoodOn_ = true; }
    void OnTriggerExit(Engine::Collider& /*avatar*/) override { isStoodOn_ = false; }

private:
    bool HidesAvatar() const;

    Engine::Ref<Engine::Object> tag_;
    Engine::Ref<Engine::CanvasGroup> fade_;
    float lift_ = 0;       ///< 0 at rest, 1 over the avatar
    Engine::Vec2 lean_{0}; ///< canvas units on the screen
    bool isStoodOn_ = false;
};

} // namespace Content
