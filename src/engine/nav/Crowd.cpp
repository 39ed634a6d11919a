/*
 * Wraps one Detour crowd over one mesh, with a slot number for each walker. Add gives a walker a
 * place and a velocity but no size or speed; SetGait has to supply those before Step can walk it
 * anywhere. WalkTo writes a finished route straight into the walker, Step advances the crowd, and
 * Position and Velocity read the outcome.
 */
#include "engine/nav/Crowd.h"

#include "engine/core/LibraryTime.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include <stdexcept>

namespace Engine {
namespace {

constexpr int kCapacity = 2048;
constexpr float kUsualMaxRadius = 1.0f; // sizes the neighbour grid; larger walkers only cost more
constexpr float kWalkerHeight = 2.0f;   // walkers farther apart in height pass over each other
constexpr float kSecondsToFullSpeed = 0.15f;
constexpr float kNeighbourRange = 2.0f; // units, on top of the walker's own width
constexpr float kShortcutRange = 12.0f; // units

Vec3 ToVec3(const float* values) {
    return {values[0], values[1], values[2]};
}

// A coarse search of the possible velocities: it looks the same from above, at a fifth of the cost.
dtObstacleAvoidanceParams CheapAvoidance(dtObstacleAvoidanceParams params) {
    params.velBias = 0.5f;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 1;
    params.horizTime = 1.0f;
    return params;
}

} // namespace

Crowd::Crowd(NavMesh& mesh) : mesh_(mesh), crowd_(std::make_unique<dtCrowd>()) {
    if (!crowd_->init(kCapacity, kUsualMaxRadius, &mesh.Native())) {
        throw std::runtime_error("The crowd could not be set up");
    }
    // New walkers have zeroed parameters and so use avoidance set 0, the one replaced here.
    const dtObstacleAvoidanceParams avoidance = CheapAvoidance(*crowd_->getObstacleAvoidanceParams(0));
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
}

Crowd::~Crowd() = default;

std::optional<int> Crowd::Add(Vec3 position, Vec3 velocity, float maxDistance) {
    const std::optional<NavMesh::Spot> spot = mesh_.Locate(position, maxDistance);
    if (!spot) {
        return std::nullopt;
    }
    dtCrowdAgentParams params{};
    params.height = kWalkerHeight;
    params.pathOptimizationRange = kShortcutRange;
    // Detour looks for ground only in a small box around the point, so it gets the located point,
    // not the caller's. It also starts the walker at rest, hence the velocity copied in
    // afterwards.
    const int slot = crowd_->addAgent(&spot->point.x, &params);
    if (slot < 0) {
        return std::nullopt;
    }
    dtVcopy(crowd_->getEditableAgent(slot)->vel, &velocity.x);
    ++count_;
    return slot;
}

void Crowd::Remove(int slot) {
    // The slot must come from Add and be removed only once, or count_ no longer matches the crowd
    // and Step may skip it.
    crowd_->removeAgent(slot);
    --count_;
}

Vec3 Crowd::WalkTo(int slot, Vec3 destination) {
    dtCrowdAgent& agent = *crowd_->getEditableAgent(slot);
    const NavMesh::Route route = mesh_.FindRoute({agent.corridor.getFirstPoly(), ToVec3(agent.npos)}, destination);
    // Leaves the fields as Detour's own planner would on success, so that the next update follows
    // the corridor without a queued request. FindRoute returns at least one polygon, which back()
    // relies on.
    agent.corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
    agent.targetRef = route.polygons.back();
    dtVcopy(agent.targetPos, &route.end.x);
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.targetReplan = false;
    agent.targetReplanTime = 0.0f;
    return route.end;
}

void Crowd::Halt(int slot) {
    crowd_->resetMoveTarget(slot);
    // Without this the walker would coast on until its acceleration limit had braked it.
    dtVset(crowd_->getEditableAgent(slot)->vel, 0.0f, 0.0f, 0.0f);
}

void Crowd::SetGait(int slot, const Gait& gait) {
    dtCrowdAgent& agent = *crowd_->getEditableAgent(slot);
    agent.params.radius = gait.radius;
    agent.params.maxSpeed = gait.speed;
    // A speed of 3 gives 3 / 0.15 = 20 units a second squared.
    agent.params.maxAcceleration = gait.speed / kSecondsToFullSpeed;
    agent.params.collisionQueryRange = 2.0f * gait.radius + kNeighbourRange;
    agent.params.updateFlags = DT_CROWD_OPTIMIZE_VIS;
    // nneis dates from the last update. A walker with nobody near is spared the velocity search.
    if (gait.givesWay && agent.nneis > 0) {
        agent.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
}

Vec3 Crowd::Position(int slot) const {
    return ToVec3(crowd_->getAgent(slot)->npos);
}

Vec3 Crowd::Velocity(int slot) const {
    return ToVec3(crowd_->getAgent(slot)->vel);
}

float Crowd::RemainingDistance(int slot) const {
    const dtPathCorridor& corridor = crowd_->getAgent(slot)->corridor;
    const std::span polygons(corridor.getPath(), static_cast<std::size_t>(corridor.getPathCount()));
    return NavPath{.corners = mesh_.Corners(Position(slot), ToVec3(corridor.getTarget()), polygons)}.Length();
}

void Crowd::Step(float seconds) {
    if (count_ > 0) {
        Service<LibraryTime>().Count([&] { crowd_->update(seconds, nullptr); });
    }
}

} // namespace Engine
