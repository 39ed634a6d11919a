#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace TWGame {

class BaseCharacterController;

/// The invisible joystick. A finger comes down anywhere and drags, and the character on the same object walks that way
/// at full speed: right on the screen is east, up is north.
class TouchController : public Engine::Component {
public:
    /// Zeroes the direction. A finger that stays down steers again from the next frame on.
    void CleanTouch();
    /// While this is off, as it is at first, the character is told to stand.
    void SetNeedTouchRespond(bool needed) { needTouchRespond_ = needed; }
    /// The fingers that are down now, the steering one too, steer no more until they lift; and so do those that come
    /// down within `seconds` from now.
    void SetAsideFingersDown(double seconds = 0);

    /// The touch, unless it is ending.
    static std::optional<Engine::Touch> JudgeValid(const Engine::Touch& touch);
    /// Reads the fingers once a frame, before the frame's first physics step: a finger that lifts stops the avatar in
    /// the same frame, not in the next.
    void ProcessInput();

    void Start() override;
    void Update() override { ProcessInput(); }
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void ChooseFinger(const std::vector<Engine::Touch>& touches);
    void Steer(const std::vector<Engine::Touch>& touches);
    void DropFinger();
    void SetAside(const Engine::Touch& touch);

    Engine::Ref<BaseCharacterController> character_;
    Engine::Vec2 direction_{0};
    std::optional<Engine::Touch> latestMovingTouch_; ///< the steering finger as it was when it was chosen
    std::vector<Engine::Touch> uselessTouches_;      ///< the last record set aside of each finger that is down
    std::vector<int> fingersSetAside_;               ///< by `SetAsideFingersDown`, until they lift
    double setAsideUntil_ = 0;                       ///< game time until which a finger that comes down is set aside
    bool needTouchRespond_ = false;
    long readInFrame_ = -1;
};

} // namespace TWGame
