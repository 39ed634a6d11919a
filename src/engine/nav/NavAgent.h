#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

class Crowd;

// Walks its object over the navigation mesh of its type, facing the way it goes and giving way to other agents of that
// type. Close to its destination, or when hemmed in, it squeezes past them, so a crowd can delay it but never keep it
// from arriving. An agent with no mesh nearby stands still, and sets off once one is built. To put it somewhere else,
// set its object's position.
class NavAgent : public Component {
public:
    float speed = 3.5f;       // units a second
    float radius = 0.5f;      // units
    float turnSpeed = 360.0f; // degrees a second

    int AgentType() const { return agentType_; }
    // Moves over to the mesh of another type (see Navigation::AgentTypeId), keeping the destination.
    void SetAgentType(int agentType);

    // Plans the path at once and sets a stopped agent moving. A point off the mesh means the nearest point on it.
    void SetDestination(Vec3 destination);
    // A stopped agent keeps its destination, and may be jostled.
    void SetStopped(bool stopped);
    bool IsStopped() const { return stopped_; }

    // Puts the agent on the mesh near `position` at once.
    void Warp(Vec3 position);
    bool IsOnMesh();
    // Along the path; 0 without a destination and on arrival.
    float RemainingDistance();
    Vec3 Velocity() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    void CatchUpWithObject();
    void BeforeStep(float seconds);
    void AfterStep(float seconds);
    void Show(float fraction, float seconds);
    void Rejoin();

    void Join(Vec3 position, Vec3 velocity);
    void Leave();
    void Plan();
    bool IsWalking() const { return slot_ && destination_ && !stopped_; }

    int agentType_ = 0;
    std::optional<Vec3> destination_;
    Vec3 pathEnd_{0};
    bool stopped_ = false;

    Crowd* crowd_ = nullptr;
    std::optional<int> slot_;
    // Where the agent last put its object, or last found it off the mesh. Any other position is someone else's doing.
    std::optional<Vec3> placed_;
    Vec3 previous_{0};
    Vec3 current_{0};
    float bodyRadius_ = 0.0f;
    float hemmedSeconds_ = 0.0f;
    float squeezeSeconds_ = 0.0f;
};

} // namespace Engine
