#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {
class Camera;
class CanvasGroup;
} // namespace Engine

namespace Content {

/// On a price board's volume: pops the board's tag up when it appears, lets it bob, lifts it over the head of an
/// avatar that steps on the board, and thins it out while it is drawn over the avatar anywhere else. Where the board
/// comes near an edge of the screen, the tag slides aside, as little as it can, so that no counter or button of the HUD
/// or the guide's text line covers it and the edge does not cut it; and it leans away from a neighbour's tag that it
/// would overlap on the screen.
class PriceTagMotion : public Engine::Component {
public:
    PriceTagMotion(Engine::Object& tag, Engine::CanvasGroup& fade);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(Engine::Collider& /*avatar*/) override { isStoodOn_ = true; }
    void OnTriggerExit(Engine::Collider& /*avatar*/) override { isStoodOn_ = false; }

    /// How far the tag has slid out of the HUD's way, in canvas units on the screen.
    Engine::Vec2 Slid() const { return slid_; }
    /// Where the tag shows on the screen, in pixels, if it does.
    std::optional<Engine::Rect> OnScreen(const Engine::Camera& camera) const;

private:
    bool HidesAvatar() const;
    void KeepClearOfHud(Engine::Vec3 resting);

    Engine::Ref<Engine::Object> tag_;
    Engine::Ref<Engine::CanvasGroup> fade_;
    float lift_ = 0;       ///< 0 at rest, 1 over the avatar
    Engine::Vec2 slid_{0}; ///< canvas units on the screen, out of the HUD's way
    Engine::Vec2 lean_{0}; ///< canvas units on the screen, away from neighbouring tags
    bool isStoodOn_ = false;
};

} // namespace Content
