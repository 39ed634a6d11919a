#include "playtest/Player.h"

#include "app/GameCenter.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"
#include "visitors/avatar/CharacterManager.h"

#include <algorithm>

namespace Playtest {

using namespace Engine;

namespace {

constexpr int kThumb = 0;
constexpr float kDragPixels = 60;
constexpr double kLiftSeconds = 0.08; // until the avatar has come to rest
constexpr double kWalkSeconds = 180;
constexpr float kTopSpeed = 18; // on the fastest vehicle
constexpr float kCornerReach = 0.4f;
constexpr float kGoalDrift = 2; // how far a goal may move before the way is found anew
// The avatar is stuck when it has come no nearer than this in this time.
constexpr float kLeastProgress = 0.3f;
constexpr double kStuckSeconds = 0.6;
constexpr int kMostFruitlessTries = 10;
constexpr double kSidestepSeconds = 0.4;
constexpr double kSqueezeSeconds = 1.2;
constexpr double kInterruptionPollSeconds = 0.5;
// A dialog that opens this near the goal is what the walk was for.
constexpr float kDoorstepReach = 4;

Vec2 OnMap(Vec3 point) {
    return {point.x, point.z};
}

// A place on the screen where a finger reaches the park.
std::optional<Vec2> FindFreeGlass() {
    for (const float height : {0.4f, 0.55f, 0.25f, 0.7f}) {
        const Vec2 position = Service<Screen>().Size() * Vec2(0.5f, height);
        if (!Service<Pointer>().WidgetAt(position))
            return position;
    }
    return std::nullopt;
}

} // namespace

bool ParkTakesTouches() {
    return TWGame::Park().characterManager->IsTouchActive();
}

Vec3 Player::Position() const {
    return TWGame::Park().characterManager->CurrentCharacterTransform().Position();
}

void Player::WalkTo(Vec3 point, float reach, const Condition& done) {
    Walk([point] { return point; }, reach, done);
}

void Player::WalkTo(Object& target, float reach, const Condition& done) {
    Expect(target.IsActive(), target.Path() + " to be there to walk to");
    const auto goal = [object = Ref(target)] {
        return object && object->IsActive() ? std::optional(object->Position()) : std::nullopt;
    };
    Walk(goal, reach, done);
}

bool Player::IsHeldUp() const {
    return !ParkTakesTouches() || !FindFreeGlass();
}

void Player::Push(Vec2 direction, double seconds, const Condition& done) {
    Steer(direction);
    Await([&] { return done && done(); }, seconds);
    LetGo();
}

void Player::Follow(const std::function<std::optional<Vec2>()>& way, double seconds, const Condition& done) {
    for (const double until = secondsPlayed_ + seconds; secondsPlayed_ < until && !(done && done()); Step()) {
        const std::optional<Vec2> direction = way();
        if (!direction || glm::length(*direction) <= 0)
            break;
        Steer(*direction);
    }
    LetGo();
}

void Player::Walk(const Goal& goal, float reach, const Condition& done) {
    const auto isWithin = [&](float distance) {
        const std::optional<Vec3> point = goal();
        return !point || glm::distance(OnMap(*point), OnMap(Position())) <= distance;
    };
    const auto isOver = [&] { return isWithin(IsHeldUp() ? reach + kDoorstepReach : reach) || (done && done()); };

    const double deadline = secondsPlayed_ + kWalkSeconds;
    for (int fruitless = 0; !isOver();) {
        const Vec3 point = *goal();
        if (secondsPlayed_ > deadline || fruitless > kMostFruitlessTries) {
            LetGo();
            Fail(fmt::format("cannot walk to ({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z));
        }
        if (IsHeldUp()) {
            LetGo();
            Wait(kInterruptionPollSeconds);
            onInterruption();
            continue;
        }
        const Vec3 start = Position();
        const auto mustThinkAgain = [&] {
            return isOver() || IsHeldUp() || glm::distance(*goal(), point) > kGoalDrift;
        };
        FollowWay(point, fruitless % 2 == 1, mustThinkAgain);
        if (!mustThinkAgain()) {
            // Something that is on no map, such as a dinosaur, is in the way: by turns step aside and squeeze past.
            fruitless = glm::distance(Position(), start) < kDoorstepReach * 2 ? fruitless + 1 : 1;
            const Vec2 ahead = OnMap(point - Position());
            if (fruitless % 2 == 0)
                Push(ahead, kSqueezeSeconds);
            else
                Push(Vec2(ahead.y, -ahead.x) * (fruitless % 4 == 1 ? 1.0f : -1.0f), kSidestepSeconds * fruitless);
        }
    }
    LetGo();
}

// Returns at the end of the way, when stuck, or when told to stop.
void Player::FollowWay(Vec3 goal, bool roundDinosaurs, const Condition& stop) {
    for (const Vec3& corner : wayfinder_->Find(Position(), goal, roundDinosaurs)) {
        const auto remaining = [&] { return OnMap(corner - Position()); };
        const float cornerReach = corner == goal ? kCornerReach / 2 : kCornerReach;
        float nearest = glm::length(remaining());
        // Short frames near the corner, so as not to overshoot it.
        const auto frame = [&] {
            return std::clamp<double>(glm::length(remaining()) / kTopSpeed, Launch::Game::kFrameSeconds, frameSeconds);
        };
        for (double lastProgress = secondsPlayed_; glm::length(remaining()) > cornerReach; Step(frame())) {
            if (glm::length(remaining()) < nearest - kLeastProgress) {
                nearest = glm::length(remaining());
                lastProgress = secondsPlayed_;
            }
            if (stop() || secondsPlayed_ - lastProgress > kStuckSeconds)
                return;
            Steer(remaining());
        }
    }
}

void Player::Steer(Vec2 direction) {
    Input& input = Service<Input>();
    if (!joystickOrigin_) {
        joystickOrigin_ = FindFreeGlass();
        Expect(joystickOrigin_.has_value(), "a place on the screen to steer from");
        input.Press(kThumb, *joystickOrigin_);
        Step(Launch::Game::kFrameSeconds);
    }
    input.Move(kThumb, *joystickOrigin_ + glm::normalize(direction) * kDragPixels);
}

void Player::LetGo() {
    if (std::exchange(joystickOrigin_, std::nullopt)) {
        Service<Input>().Release(kThumb);
        Wait(kLiftSeconds);
    }
}

} // namespace Playtest
