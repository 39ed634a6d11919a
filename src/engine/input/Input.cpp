/*
 * Gathers finger, key and wheel reports as they arrive and turns them into one consistent picture
 * a frame. BeginFrame ages the touches of the last frame, applies the queued reports, lets
 * beforeWorld claim fingers, copies the rest to worldTouches_ and raises the gestures from those.
 * That order matters: a claim has to fall between the applying and the copying to hide a finger in
 * the same frame. Reports that cannot show yet go back into the queue.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr float kLongestTap = 0.5F; // seconds
constexpr float kWidestTap = 20;    // pixels

bool IsTap(const Touch& touch) {
    return touch.phase == TouchPhase::Ended && touch.age <= kLongestTap &&
           glm::distance(touch.position, touch.startPosition) <= kWidestTap;
}

} // namespace

Input::Input() {
    Runtime::Current().On(Phase::Input, [this] { BeginFrame(); });
}

void Input::Claim(int fingerId) {
    // An id that is not down is ignored. AgeTouches drops a claim only with its touch, so a stale
    // one would swallow the next finger to get that id.
    if (std::ranges::count(touches_, fingerId, &Touch::fingerId) > 0)
        claimed_.insert(fingerId);
}

void Input::Press(int fingerId, Vec2 position) {
    reports_.push_back({fingerId, TouchPhase::Began, position});
}

void Input::Move(int fingerId, Vec2 position) {
    reports_.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::Release(int fingerId) {
    reports_.push_back({fingerId, TouchPhase::Ended, {}});
}

void Input::CancelAll() {
    // A press that no frame has shown yet is dropped here and never begins.
    reports_.clear();
    for (const Touch& touch : touches_)
        reports_.push_back({touch.fingerId, TouchPhase::Canceled, {}});
    heldKeys_.clear();
}

// Only the change from up to down counts as a press, so repeated reports of a held key add
// nothing. A key pressed and released between two frames still shows in WentDown.
void Input::SetKey(Key key, bool held) {
    if (!held)
        heldKeys_.erase(key);
    else if (heldKeys_.insert(key).second)
        pendingKeys_.insert(key);
}

void Input::TurnWheel(float notches, Vec2 pointer) {
    pendingWheel_ += notches;
    pointer_ = pointer;
}

void Input::BeginFrame() {
    wheel_ = std::exchange(pendingWheel_, 0);
    pressedKeys_ = std::exchange(pendingKeys_, {});
    AgeTouches();

    // A report that must wait for the next frame holds back the later ones of its finger.
    std::set<int> waiting;
    // A press, move and release queued together take three frames: Began in the first, Moved in
    // the second and Ended in the third.
    for (const Report& report : std::exchange(reports_, {})) {
        if (waiting.contains(report.fingerId) || !Apply(report)) {
            waiting.insert(report.fingerId);
            reports_.push_back(report);
        }
    }

    Log::Guarded("a touch on the interface", beforeWorld);
    ShareWithWorld();
    RaiseGestures();
}

void Input::AgeTouches() {
    for (Touch& touch : touches_) {
        if (touch.IsEnding()) {
            // A later finger may come with the same id and must not inherit the claim or the
            // earlier movement.
            claimed_.erase(touch.fingerId);
            movedBefore_.erase(touch.fingerId);
            continue;
        }
        if (touch.phase == TouchPhase::Moved)
            movedBefore_.insert(touch.fingerId);
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
        touch.age += Time::Delta();
    }
    std::erase_if(touches_, [](const Touch& touch) { return touch.IsEnding(); });
}

bool Input::Apply(const Report& report) {
    const auto touch = std::ranges::find(touches_, report.fingerId, &Touch::fingerId);
    if (touch == touches_.end()) {
        if (report.phase == TouchPhase::Began)
            touches_.push_back(
                {.fingerId = report.fingerId, .position = report.position, .startPosition = report.position});
        // A move or release of an unknown finger counts as applied, so it is dropped and not
        // queued again.
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsEnding())
        return false;
    // A finger that lifts in the frame of its first move is seen where it moved for a frame, so that a quick drag
    // still steers before it ends. One that had moved before has steered already: it ends in the frame that it lifts,
    // or a drag that moves to the last would walk the avatar a frame beyond it.
    if (report.phase == TouchPhase::Ended && touch->phase == TouchPhase::Moved &&
        !movedBefore_.contains(touch->fingerId))
        return false;

    if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Canceled) {
        touch->phase = report.phase;
    } else if (report.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        // Several moves in a frame add up: from x = 10 to 14 and then 20 gives 4 + 6 = 10.
        touch->delta += report.position - touch->position;
        touch->position = report.position;
    }
    return true;
}

void Input::ShareWithWorld() {
    const std::vector<Touch> before = std::exchange(worldTouches_, {});
    for (Touch touch : touches_) {
        if (claimed_.contains(touch.fingerId)) {
            // The world hears of a claimed finger once more at most: Canceled if it knew the
            // finger as down, and nothing after that.
            const auto known = std::ranges::find(before, touch.fingerId, &Touch::fingerId);
            if (known == before.end() || known->IsEnding())
                continue;
            touch.phase = TouchPhase::Canceled;
        }
        worldTouches_.push_back(touch);
    }
}

void Input::RaiseGestures() {
    Vec2 movement{0};
    for (const Touch& touch : worldTouches_) {
        movement += touch.delta;
        if (touch.phase == TouchPhase::Began)
            fingerDown(touch);
        if (IsTap(touch))
            fingerTap(touch);
        if (touch.IsEnding())
            fingerUp(touch);
    }
    // With no touches all_of is true, so the mean is never divided by zero.
    if (!std::ranges::all_of(worldTouches_, &Touch::IsEnding))
        dragged(movement / static_cast<float>(worldTouches_.size()));
}

} // namespace Engine
