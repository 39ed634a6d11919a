/*
 * Keeps an object and its walker in a Crowd together. When somebody else has moved the object, the
 * object leads: CatchUpWithObject notices by comparing its position with placed_ and joins the
 * mesh afresh. Otherwise the crowd leads: BeforeStep sets the gait, AfterStep reads the new
 * position and checks for arrival and jams, and Show places the object between the last two steps.
 * Plan has to follow a change of destination, a stop or a new slot, for it alone starts or halts
 * the walk.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/Runtime.h"
#include "engine/nav/Crowd.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kJoinDistance = 4.0f;     // units from the mesh within which an agent finds it
constexpr float kArrivalDistance = 0.1f;  // units
constexpr float kApproachDistance = 2.5f; // units from the end of the path within which an agent stops giving way
constexpr float kSqueezedRadius = 0.15f;
constexpr float kSwellSpeed = 0.6f;       // units a second at which the radius returns, so that nobody is flung aside
constexpr float kHemmedSpeedShare = 0.7f; // of its speed, below which a walking agent counts as hemmed in
constexpr float kPatienceSeconds = 0.5f;
constexpr float kSqueezeSeconds = 1.5f;
constexpr float kMinTurningSpeed = 0.3f; // units a second

} // namespace

void NavAgent::SetAgentType(int agentType) {
    if (agentType != agentType_) {
        agentType_ = agentType;
        Rejoin();
    }
}

void NavAgent::SetDestination(Vec3 destination) {
    // The path has to start where the object is now. If that is off the mesh the destination is
    // kept, and Join plans it later.
    CatchUpWithObject();
    destination_ = destination;
    stopped_ = false;
    Plan();
}

void NavAgent::SetStopped(bool stopped) {
    if (stopped != stopped_) {
        stopped_ = stopped;
        Plan();
    }
}

void NavAgent::Warp(Vec3 position) {
    GetObject().SetPosition(position);
    CatchUpWithObject();
}

bool NavAgent::IsOnMesh() {
    CatchUpWithObject();
    return slot_.has_value();
}

float NavAgent::RemainingDistance() {
    if (!destination_) {
        return 0.0f;
    }
    if (IsOnMesh() && !stopped_) {
        return crowd_->RemainingDistance(*slot_);
    }
    return glm::distance(GetObject().Position(), *destination_);
}

Vec3 NavAgent::Velocity() const {
    return slot_ ? crowd_->Velocity(*slot_) : Vec3(0);
}

void NavAgent::OnEnable() {
    Service<Navigation>().agents_.push_back(this);
}

void NavAgent::OnDisable() {
    Leave();
    // Forgetting the place makes the next catch-up join again even if the object has not moved.
    placed_.reset();
    std::erase(Service<Navigation>().agents_, this);
}

void NavAgent::CatchUpWithObject() {
    if (!IsRunning() || placed_ == GetObject().Position()) {
        return;
    }
    Leave();
    Join(GetObject().Position(), Vec3(0));
    if (slot_) {
        GetObject().SetPosition(current_);
    }
    // Also set when no mesh was found, so that the search is not repeated until the object moves
    // or Rejoin clears it.
    placed_ = GetObject().Position();
}

// The mesh or the type has changed under the agent: it carries on from where it is, at the speed it has.
void NavAgent::Rejoin() {
    if (!slot_ || placed_ != GetObject().Position()) {
        placed_.reset();
        return;
    }
    const Vec3 velocity = Velocity();
    // Join sets previous_ to the new position; restoring the old one keeps Show from skipping part
    // of a step.
    const Vec3 previous = previous_;
    Leave();
    Join(current_, velocity);
    previous_ = previous;
}

void NavAgent::Join(Vec3 position, Vec3 velocity) {
    crowd_ = &Service<Navigation>().CrowdOf(agentType_);
    slot_ = crowd_->Add(position, velocity, kJoinDistance);
    if (slot_) {
        current_ = crowd_->Position(*slot_);
        previous_ = current_;
        Plan();
    }
}

void NavAgent::Leave() {
    if (slot_) {
        crowd_->Remove(*slot_);
        slot_.reset();
    }
}

void NavAgent::Plan() {
    hemmedSeconds_ = 0.0f;
    if (IsWalking()) {
        pathEnd_ = crowd_->WalkTo(*slot_, *destination_);
    } else if (slot_) {
        crowd_->Halt(*slot_);
    }
}

void NavAgent::BeforeStep(float seconds) {
    if (!slot_) {
        return;
    }
    const bool approaching = glm::distance(current_, pathEnd_) < kApproachDistance;
    const bool squeezing = IsWalking() && (approaching || squeezeSeconds_ > 0.0f);
    const float wanted = squeezing ? std::min(radius, kSqueezedRadius) : radius;
    // Shrinks at once but grows slowly: from 0.15 to 0.5 at 0.6 units a second takes about 0.58
    // seconds.
    bodyRadius_ = std::min(wanted, std::max(bodyRadius_ + kSwellSpeed * seconds, kSqueezedRadius));
    crowd_->SetGait(*slot_, {.speed = speed, .radius = bodyRadius_, .givesWay = IsWalking() && !squeezing});
}

void NavAgent::AfterStep(float seconds) {
    if (!slot_) {
        return;
    }
    previous_ = current_;
    current_ = crowd_->Position(*slot_);
    squeezeSeconds_ = std::max(squeezeSeconds_ - seconds, 0.0f);
    if (!IsWalking()) {
        return;
    }
    const float stride = glm::distance(previous_, current_);
    // Half a stride keeps a fast agent from stepping over the end: on a straight stride of 0.4, no
    // point is more than 0.2 from one of its two ends.
    if (glm::distance(current_, pathEnd_) <= std::max(kArrivalDistance, stride * 0.5f)) {
        destination_.reset();
        Plan();
        return;
    }
    // At speed 3.5 and steps of 0.02 seconds a full stride is 0.07, and less than 0.049 counts as
    // hemmed in. One longer stride starts the count again.
    hemmedSeconds_ = stride < kHemmedSpeedShare * speed * seconds ? hemmedSeconds_ + seconds : 0.0f;
    if (hemmedSeconds_ > kPatienceSeconds) {
        squeezeSeconds_ = kSqueezeSeconds;
    }
}

void NavAgent::Show(float fraction, float seconds) {
    if (!slot_) {
        return;
    }
    const Vec3 position = Lerp(previous_, current_, fraction);
    if (position != placed_) {
        GetObject().SetPosition(position);
        // Read back, not copied, so that any rounding in the object cannot look like a move by
        // somebody else.
        placed_ = GetObject().Position();
    }
    const Vec3 velocity = Flat(Velocity());
    if (IsWalking() && glm::length(velocity) > kMinTurningSpeed) {
        GetObject().SetRotation(RotateTowards(GetObject().Rotation(), LookRotation(velocity), turnSpeed * seconds));
    }
}

} // namespace Engine
