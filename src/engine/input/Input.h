#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Touch.h"

#include <set>
#include <vector>

namespace Engine {

enum class Key { A, C, D, S, W };

// The fingers, keys and sensors as they stand in this frame: Service<Input>(). The window, a test or a scripted player
// reports what happens at any time, and it shows from the next frame on. A finger is seen to begin in one frame and to
// end in a later one, however quick the tap.
class Input {
public:
    Input();

    // The fingers that belong to the world, oldest first.
    const std::vector<Touch>& Touches() const { return worldTouches_; }
    bool IsHeld(Key key) const { return heldKeys_.contains(key); }
    bool WentDown(Key key) const { return pressedKeys_.contains(key); }
    // Notches turned in this frame, positive away from the user, and where the mouse points.
    float Wheel() const { return wheel_; }
    Vec2 Pointer() const { return pointer_; }
    // In g; (0, -1, 0) for a phone held upright and still.
    Vec3 Acceleration() const { return acceleration_; }

    // For the UI: raised at the start of every frame, before the world sees any finger. A finger claimed then stays
    // out of Touches() and the gestures until it lifts; one the world already knew is cancelled for it.
    Event<> beforeWorld;
    const std::vector<Touch>& AllTouches() const { return touches_; }
    void Claim(int fingerId);

    // Gestures of the world's fingers.
    Event<const Touch&> fingerDown;
    Event<const Touch&> fingerUp;
    Event<const Touch&> fingerTap;
    Event<Vec2> dragged; // every frame that a finger is down: the fingers' mean movement in pixels, possibly zero

    void Press(int fingerId, Vec2 position);
    void Move(int fingerId, Vec2 position);
    void Release(int fingerId);
    // Ends every finger without a tap and lets go of the keys, as when the game goes to the background.
    void CancelAll();
    void SetKey(Key key, bool held);
    void TurnWheel(float notches, Vec2 pointer);
    void SetAcceleration(Vec3 acceleration) { acceleration_ = acceleration; }

private:
    struct Report {
        int fingerId;
        TouchPhase phase;
        Vec2 position;
    };

    void BeginFrame();
    void AgeTouches();
    bool Apply(const Report& report);
    void ShareWithWorld();
    void RaiseGestures();

    std::vector<Report> reports_;
    std::vector<Touch> touches_;
    std::vector<Touch> worldTouches_;
    std::set<int> claimed_;
    std::set<int> movedBefore_; // fingers down that moved in an earlier frame
    std::set<Key> heldKeys_;
    std::set<Key> pressedKeys_;
    std::set<Key> pendingKeys_;
    float wheel_ = 0;
    float pendingWheel_ = 0;
    Vec2 pointer_{0};
    Vec3 acceleration_{0, -1, 0};
};

} // namespace Engine
