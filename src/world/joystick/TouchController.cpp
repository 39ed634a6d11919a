/*
 * Turns one finger's drag into a walking direction and passes it to the character at each physics
 * step. ProcessInput first forgets lifted fingers, then either chooses a steering finger or
 * follows the one it has. The frame that chooses a finger only records its starting point; the
 * direction comes from later frames.
 */
#include "world/joystick/TouchController.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "visitors/avatar/BaseCharacterController.h"

#include <algorithm>
#include <utility>

namespace TWGame {

using namespace Engine;

namespace {

constexpr float kDeadZonePixels = 10;

} // namespace

// The steering finger is kept with its starting point, so a drag still beyond the dead zone sets
// the direction again at the next reading.
void TouchController::CleanTouch() {
    direction_ = Vec2(0);
    if (latestMovingTouch_)
        SetAside(*latestMovingTouch_);
}

void TouchController::SetAsideFingersDown(double seconds) {
    setAsideUntil_ = Time::Now() + seconds;
    DropFinger();
    // A repeated call may list a finger twice, which does no harm: ProcessInput erases every entry
    // of a lifted finger.
    for (const Touch& touch : Service<Input>().Touches())
        fingersSetAside_.push_back(touch.fingerId);
}

void TouchController::OnDisable() {
    DropFinger();
    fingersSetAside_.clear();
    setAsideUntil_ = 0;
}

std::optional<Touch> TouchController::JudgeValid(const Touch& touch) {
    return touch.IsEnding() ? std::nullopt : std::optional(touch);
}

void TouchController::Start() {
    if (!Camera::Main()) {
        Log::Warning("Warning: no main camera found. Third person character needs a Camera tagged \"MainCamera\", for "
                     "camera-relative controls.");
    }
    character_ = GetObject().Require<BaseCharacterController>();
}

void TouchController::FixedUpdate() {
    ProcessInput();
    // Screen y becomes world z. The direction is tracked even while responding is off, so a finger
    // already dragging takes effect as soon as it is switched on.
    const Vec3 move = needTouchRespond_ ? Vec3(direction_.x, 0, direction_.y) : Vec3(0);
    character_->Move(move, Service<Input>().IsHeld(Key::C), false);
}

void TouchController::ProcessInput() {
    // The exchange returns the frame of the last reading, so only the first call in a frame gets
    // past this, whether it comes from Update or a physics step.
    if (std::exchange(readInFrame_, Time::Frame()) == Time::Frame())
        return;
    const std::vector<Touch>& touches = Service<Input>().Touches();
    std::erase_if(uselessTouches_, [&touches](const Touch& record) {
        return std::ranges::find(touches, record.fingerId, &Touch::fingerId) == touches.end();
    });
    std::erase_if(fingersSetAside_, [&touches](int fingerId) {
        const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
        return touch == touches.end() || touch->IsEnding();
    });
    // Runs before a finger is chosen, so one that lands within the window cannot steer even for a
    // single frame.
    if (Time::Now() < setAsideUntil_) {
        for (const Touch& touch : touches) {
            if (!touch.IsEnding() && std::ranges::find(fingersSetAside_, touch.fingerId) == fingersSetAside_.end())
                fingersSetAside_.push_back(touch.fingerId);
        }
    }
    if (latestMovingTouch_)
        Steer(touches);
    else
        ChooseFinger(touches);
}

void TouchController::ChooseFinger(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        // fingersSetAside_ bars a finger by id until it lifts, while uselessTouches_ bars only an
        // identical record.
        if (!latestMovingTouch_ && std::ranges::find(uselessTouches_, touch) == uselessTouches_.end() &&
            std::ranges::find(fingersSetAside_, touch.fingerId) == fingersSetAside_.end())
            latestMovingTouch_ = JudgeValid(touch);
    }
}

void TouchController::Steer(const std::vector<Touch>& touches) {
    std::optional<Touch> current;
    for (const Touch& touch : touches) {
        if (touch.fingerId == latestMovingTouch_->fingerId)
            current = JudgeValid(touch);
        else
            SetAside(touch);
    }
    if (!current) {
        DropFinger();
        return;
    }
    // Measured from where the finger was chosen: from (100, 100) to (130, 140) the drag is 50 long
    // and the direction (0.6, 0.8). Inside the dead zone the last direction stays, and the
    // division never meets a zero length.
    const Vec2 drag = current->position - latestMovingTouch_->position;
    if (const float distance = glm::length(drag); distance > kDeadZonePixels)
        direction_ = drag / distance;
}

// Both go together, or the character would walk on in the last direction with no finger down.
void TouchController::DropFinger() {
    latestMovingTouch_.reset();
    direction_ = Vec2(0);
}

// A finger's record ages every frame, so its older records can never match again.
void TouchController::SetAside(const Touch& touch) {
    // Erasing first keeps one record per finger. The argument must not refer into uselessTouches_,
    // since the erasure would invalidate it before the copy.
    std::erase_if(uselessTouches_, [&touch](const Touch& record) { return record.fingerId == touch.fingerId; });
    uselessTouches_.push_back(touch);
}

} // namespace TWGame
