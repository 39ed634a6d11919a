/*
 * Moves an animal along a path over the dinosaurs' navigation mesh and steers it round whatever
 * stands near. SetDestination stores the path's corners and notes the pads and mounds; each Update
 * then gathers the obstacles close by, bends the course, has Advance move the body, and ticks off
 * corners reached. An empty `way_` means there is nowhere to go, and Advance brakes to a
 * standstill. Advance also corrects the position for the fence and the pads, whatever course was
 * chosen.
 */
#include "dinos/creatures/DinoAgent.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/Navigation.h"
#include "world/paying/PaidPad.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace TWGame {
namespace {

// As shares of the animal's length.
constexpr float kBodyRadius = 0.36f;
constexpr float kArrivalReach = 0.3f; // its chest is then over the point

constexpr float kNoseReach = 0.5f;
constexpr float kTailReach = -0.4f; // the thin end may hang over the fence

constexpr float kFenceGap = 2.1f; // from the rim of the mesh, less a little air
constexpr float kAvatarRadius = 1.6f;
constexpr float kMoundRadius = 1.6f;
constexpr float kLengthToStrideOverMounds = 12;
constexpr float kLeastArrivalReach = 1.2f;
constexpr float kCornerReach = 1.5f;
constexpr float kMeshReach = 4;
constexpr float kNoticeRooms = 1.7f; // how many times the touching distance away it begins to steer round
constexpr float kSidestep = 0.8f;

constexpr float kTurnOfUnitLength = 400; // degrees a second, which falls with the root of the length
constexpr float kGlidingTurnOfUnitLength = 220;
constexpr float kTurnPerDegreeOff = 4;
constexpr float kSecondsToFullTurn = 0.25f;
constexpr float kAcceleration = 9; // units a second, each second
constexpr float kBraking = 16;
constexpr float kGlidingBraking = 2;
constexpr float kFullSpeedAngle = 25; // degrees off course
constexpr float kSlowestAngle = 90;
constexpr float kSlowestWalk = 0.15f; // of its speed
constexpr float kSlowestGlide = 0.75f;
constexpr float kPatienceSeconds = 1; // without coming nearer by at least this:
constexpr float kLeastProgress = 0.3f;

const NavMesh& Pens() {
    const Navigation& navigation = Service<Navigation>();
    return navigation.Mesh(navigation.AgentTypeId(AgentTypes::kDinosaur));
}

/// From one level direction to another, in degrees to the right.
float TurnBetween(Vec3 from, Vec3 to) {
    return glm::degrees(std::atan2(glm::cross(from, to).y, glm::dot(from, to)));
}

} // namespace

void DinoAgent::SetDestination(Vec3 destination) {
    way_ = Pens().FindPath(GetObject().Position(), destination).corners;
    // The path begins where the animal stands, so that corner is dropped. Without a path `way_`
    // stays empty and the animal stays put.
    if (!way_.empty())
        way_.erase(way_.begin());
    // With the largest float here, the first distance measured counts as progress.
    nearest_ = std::numeric_limits<float>::max();
    stalledSeconds_ = 0;
    NoteWhatToKeepOff();
}

void DinoAgent::Halt() {
    Stop();
    currentSpeed_ = 0;
    currentTurn_ = 0;
}

// Update does not refresh these lists, so they hold what was there when the destination was set.
// Gliders note neither pads nor mounds.
void DinoAgent::NoteWhatToKeepOff() {
    pads_.clear();
    mounds_.clear();
    if (glides)
        return;
    for (const char* tag : kPriceBoardTags) {
        for (const Object* volume : Object::FindAllWithTag(tag)) {
            // The circle passes through the corners of the square pad: a half width of 2 gives a
            // radius of about 2.83.
            if (const auto* pad = volume->Get<PaidPad>(); pad && volume->Parent())
                pads_.push_back({volume->Parent()->Position(), pad->halfWidth * std::numbers::sqrt2_v<float>});
        }
    }
    if (length >= kLengthToStrideOverMounds)
        return;
    for (const Object* mound : Object::FindAllWithTag(kMoundTag))
        mounds_.push_back({mound->Position(), kMoundRadius});
}

void DinoAgent::Update() {
    // `way_` is kept while the animal is held, so it walks on once released.
    if (held || way_.empty())
        return Advance(0, 0);
    const std::vector<Obstacle> obstacles = Obstacles();
    const float angle = TurnBetween(GetObject().Forward(), Course(obstacles));
    // Ten degrees off course ask for 40 degrees a second; Advance caps the rate.
    Advance(speed * Throttle(std::abs(angle), obstacles), angle * kTurnPerDegreeOff);
    // Turning round towards a goal behind it brings the animal no nearer, so that time does not
    // use up its patience.
    if (std::abs(angle) < kSlowestAngle)
        stalledSeconds_ += Time::Delta();
    TickOffWay(obstacles);
}

std::vector<DinoAgent::Obstacle> DinoAgent::Obstacles() const {
    std::vector<Obstacle> near;
    const auto consider = [&](Vec3 position, float radius) {
        const Vec3 offset = Flat(GetObject().Position() - position);
        // The distance at which the two just touch. Two animals of length 10 have a room of 7.2
        // and notice each other within 12.24.
        const float room = length * kBodyRadius + radius;
        if (const float distance = glm::length(offset); distance < room * kNoticeRooms)
            near.push_back({Normalized(offset), distance, room, position});
    };
    for (const Object* sibling : GetObject().Ancestor(1).Children()) {
        if (const auto* mate = sibling->Get<DinoAgent>(); mate && mate != this)
            consider(sibling->Position(), mate->length * kBodyRadius);
    }
    if (const Object* avatar = Object::FindWithTag(TWConstant::PLAYER_TAG); avatar && !glides)
        consider(avatar->Position(), kAvatarRadius);
    for (const std::vector<Patch>* patches : {&pads_, &mounds_}) {
        for (const Patch& patch : *patches)
            consider(patch.middle, patch.radius);
    }
    return near;
}

Vec3 DinoAgent::Course(const std::vector<Obstacle>& obstacles) const {
    const Vec3 straight = Normalized(Flat(way_.front() - GetObject().Position()));
    Vec3 course = straight;
    for (const Obstacle& obstacle : obstacles) {
        // Rises from 0 at 1.7 rooms to 1 at one room: with a room of 7.2, a distance of 9.72 gives
        // 0.5.
        const float urgency = InverseLerp(obstacle.room * kNoticeRooms, obstacle.room, obstacle.distance);
        const float headOn = std::max(0.0f, -glm::dot(straight, obstacle.away));
        const Vec3 across = glm::cross(kUp, obstacle.away);
        // Passes on the side that path and heading already lean to. The heading counts so that a
        // side once begun is kept when the goal lies straight behind the obstacle.
        const Vec3 side = glm::dot(across, straight + GetObject().Forward()) < 0 ? -across : across;
        const float overlap = InverseLerp(obstacle.room, 0, obstacle.distance);
        // The first part fades for obstacles beside or behind the path. The second acts in any
        // direction once they overlap, and at half the room it pushes as hard as the path pulls.
        course += (obstacle.away + side * kSidestep) * headOn * urgency + obstacle.away * 2.0f * overlap;
    }
    return Normalized(course);
}

float DinoAgent::Throttle(float angle, const std::vector<Obstacle>& obstacles) const {
    // At 57.5 degrees off this is 0.5, which the last line turns into 0.575 of full speed for a
    // walker.
    float throttle = InverseLerp(kSlowestAngle, kFullSpeedAngle, angle);
    for (const Obstacle& obstacle : obstacles) {
        if (obstacle.distance < obstacle.room)
            throttle *= Clamp01(1 + 2 * glm::dot(GetObject().Forward(), obstacle.away));
    }
    return Lerp(glides ? kSlowestGlide : kSlowestWalk, 1.0f, throttle);
}

void DinoAgent::TickOffWay(const std::vector<Obstacle>& obstacles) {
    const float distance = glm::length(Flat(way_.front() - GetObject().Position()));
    // Only a gain of more than `kLeastProgress` restarts the patience, so jostling on the spot
    // does not.
    if (distance < nearest_ - kLeastProgress) {
        nearest_ = distance;
        stalledSeconds_ = 0;
    }
    // Something standing on the final point would keep the animal circling, so on the last leg it
    // gives up nearby. While it overlaps that obstacle this does not apply, and it first moves
    // clear.
    const bool isTaken = std::ranges::any_of(obstacles, [&](const Obstacle& obstacle) {
        const bool standsThere = glm::length(Flat(obstacle.position - way_.back())) < obstacle.room;
        return standsThere && distance < obstacle.room * kNoticeRooms && obstacle.distance > obstacle.room;
    });
    // Corners are cut at 1.5. The last point counts as reached within 3 for a length of 10, and
    // within 1.2 for a length of 3.
    const float reach = way_.size() > 1 ? kCornerReach : std::max(kLeastArrivalReach, length * kArrivalReach);
    if (stalledSeconds_ > kPatienceSeconds || (isTaken && way_.size() == 1)) {
        way_.clear();
    } else if (distance < reach) {
        way_.erase(way_.begin());
        // The next corner is measured afresh, which also restarts the patience on the next call.
        nearest_ = std::numeric_limits<float>::max();
    }
}

Vec3 DinoAgent::Overhang() const {
    Vec3 shift(0);
    for (const float reach : {kNoseReach, kTailReach}) {
        const Vec3 end = GetObject().Position() + GetObject().Forward() * (reach * length);
        // An end may lie `kFenceGap` outside the mesh: a nose 3 units out shifts the body back by
        // 0.9. Where no mesh is found within a body length, that end adds nothing.
        const Vec3 back = Flat(Pens().Sample(end, length).value_or(end) - end);
        shift += Normalized(back) * std::max(0.0f, glm::length(back) - kFenceGap);
    }
    return shift;
}

// Applies the whole shift at once, without the speed limit that Advance sets.
void DinoAgent::FitIntoPen() {
    GetObject().SetPosition(GetObject().Position() + Overhang());
}

void DinoAgent::Advance(float wantedSpeed, float wantedTurn) {
    const float seconds = Time::Delta();
    // Length 4 allows a walker 200 degrees a second, length 16 only 100.
    const float quickestTurn = (glides ? kGlidingTurnOfUnitLength : kTurnOfUnitLength) / std::sqrt(length);
    // A glider coasts to a stop, but brakes as hard as a walker when held.
    const float braking = glides && !held ? kGlidingBraking : kBraking;
    const float turn = std::clamp(wantedTurn, -quickestTurn, quickestTurn);
    currentTurn_ = MoveTowards(currentTurn_, turn, quickestTurn / kSecondsToFullTurn * seconds);
    currentSpeed_ =
        MoveTowards(currentSpeed_, wantedSpeed, (wantedSpeed > currentSpeed_ ? kAcceleration : braking) * seconds);
    // At rest nothing is corrected, so a standing animal is not nudged by fence or pads.
    if (currentSpeed_ == 0 && currentTurn_ == 0)
        return;

    // Turning comes first, so that the step and the overhang use the new heading.
    Object& animal = GetObject().Rotate(kUp * currentTurn_ * seconds);
    const Vec3 from = animal.Position();
    const Vec3 step = animal.Forward() * currentSpeed_ * seconds + Overhang();
    // With no mesh in reach it stays where it is.
    const Vec3 inPen = Pens().Sample(from + step, kMeshReach).value_or(from);
    // Coming round beside the fence, it pivots on its nose or its tail instead of its middle.
    const float swing = glm::radians(std::abs(currentTurn_)) * length * kNoseReach;
    // The height is kept, and the move is no longer than walking or pivoting explains, so
    // corrections do not make it jump. The pads come last, so that the pull back into the pen
    // cannot set it on one.
    animal.SetPosition(
        OffThePads(from, MoveTowards(from, {inPen.x, from.y, inPen.z}, std::max(currentSpeed_, swing) * seconds)));
}

Vec3 DinoAgent::OffThePads(Vec3 from, Vec3 to) const {
    for (const Patch& pad : pads_) {
        const float room = length * kBodyRadius + pad.radius;
        // One that finds itself nearer, as where a pad was put down beside it, only comes no nearer.
        const float least = std::min(room, glm::length(Flat(from - pad.middle)));
        const Vec3 offset = Flat(to - pad.middle);
        if (glm::length(offset) < least) {
            // Put back on the rim along the line from the pad's middle, it slides round the pad
            // instead of sticking to it.
            const Vec3 rim = pad.middle + Normalized(offset) * least;
            to = {rim.x, to.y, rim.z};
        }
    }
    return to;
}

} // namespace TWGame
