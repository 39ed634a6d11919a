#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>

class dtCrowd;

namespace Engine {

class NavMesh;

// Moves the walkers of one navigation mesh along their routes and keeps them out of each other's way. A walker is
// known by its slot. Routes are planned at once, never queued.
class Crowd {
public:
    struct Gait {
        float speed = 0.0f;  // units a second
        float radius = 0.0f; // units
        bool givesWay = false;
    };

    explicit Crowd(NavMesh& mesh);
    ~Crowd();

    // Puts a walker on the nearest walkable point. Fails when that is farther than `maxDistance` or the crowd is full.
    std::optional<int> Add(Vec3 position, Vec3 velocity, float maxDistance);
    void Remove(int slot);

    // Returns where the walk will end: at `destination`, or as near to it as the mesh allows.
    Vec3 WalkTo(int slot, Vec3 destination);
    void Halt(int slot);
    void SetGait(int slot, const Gait& gait);

    Vec3 Position(int slot) const;
    Vec3 Velocity(int slot) const;
    float RemainingDistance(int slot) const;

    void Step(float seconds);

private:
    NavMesh& mesh_;
    std::unique_ptr<dtCrowd> crowd_;
    int count_ = 0;
};

} // namespace Engine
