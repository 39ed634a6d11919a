#pragma once

#include "app/Prelude.h"

#include <vector>

namespace TWGame {

/// Takes a dinosaur over the navigation mesh of its nest. Unlike a visitor, a long animal cannot set off sideways: it
/// only ever moves the way it faces, slows down to come round, and steers clear of its nest mates, which are its
/// siblings in the scene, and of dig sites. A nest is level, so it keeps the height at which it was put.
class DinoAgent : public Component {
public:
    static constexpr char kMoundTag[] = "RelicMound";

    float speed = 0;     ///< units a second, going straight
    float length = 5;    ///< of the animal: the longer, the more room it needs and the slower it turns
    bool glides = false; ///< through air or water, in wide curves
    bool held = false;   ///< stands still for the moment, whatever its destination

    /// Sets a stopped agent moving.
    void SetDestination(Vec3 destination);
    /// It comes to a halt within a step.
    void Stop() { way_.clear(); }
    /// Also when it is as near as its nest mates or the avatar let it come.
    bool HasArrived() const { return way_.empty(); }

    /// Moves it at once as far from the fence as its length needs.
    void FitIntoPen();

    float CurrentSpeed() const { return currentSpeed_; }
    /// Degrees a second, to the right.
    float CurrentTurn() const { return currentTurn_; }

    void Update() override;

private:
    struct Obstacle {
        Vec3 away; ///< the unit direction from it to this animal
        float distance;
        float room; ///< the distance at which the two would touch
        Vec3 position;
    };

    std::vector<Obstacle> Obstacles() const;
    void TickOffWay(const std::vector<Obstacle>& obstacles);
    Vec3 Course(const std::vector<Obstacle>& obstacles) const;
    float Throttle(float angle, const std::vector<Obstacle>& obstacles) const;
    /// The shift that would bring its nose and its tail back inside the fence.
    Vec3 Overhang() const;
    void Advance(float wantedSpeed, float wantedTurn);

    std::vector<Vec3> way_;    ///< the corners still to pass, the destination last
    std::vector<Vec3> mounds_; ///< as they stood when it set off
    float nearest_ = 0;        ///< the least distance to the next corner so far
    float stalledSeconds_ = 0;
    float currentSpeed_ = 0;
    float currentTurn_ = 0;
};

} // namespace TWGame
