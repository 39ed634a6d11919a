#pragma once

#include "app/Prelude.h"
#include "app/Tags.h"

#include <array>
#include <vector>

namespace TWGame {

/// Takes a dinosaur over the navigation mesh of its nest. Unlike a visitor, a long animal cannot set off sideways: it
/// only ever moves the way it faces, slows down to come round, and steers clear of its nest mates, which are its
/// siblings in the scene, of dig sites and of the price boards' pads in its pen. A nest is level, so it keeps the
/// height at which it was put.
class DinoAgent : public Component {
public:
    static constexpr char kMoundTag[] = "RelicMound";
    /// Of the volumes that pay into price boards.
    static constexpr std::array kPriceBoardTags{TWConstant::UNLOCK_GROUND_TRIGGER_TAG,
                                                TWConstant::GROUND_TO_LV2_TRIGGER_TAG,
                                                TWConstant::UNLOCK_CONSTRUCTION_TRIGGER};

    float speed = 0;     ///< units a second, going straight
    float length = 5;    ///< of the animal: the longer, the more room it needs and the slower it turns
    bool glides = false; ///< through air or water, in wide curves
    bool held = false;   ///< stands still for the moment, whatever its destination

    /// Sets a stopped agent moving.
    void SetDestination(Vec3 destination);
    /// It slows to a halt, as an animal does.
    void Stop() { way_.clear(); }
    /// It stands still at once, where it is and facing the way it faces.
    void Halt();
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

    /// Round ground that it keeps off.
    struct Patch {
        Vec3 middle;
        float radius;
    };

    void NoteWhatToKeepOff();
    /// Where a step from `from` to `to` ends, stopped at the rim of any pad that it would come onto.
    Vec3 OffThePads(Vec3 from, Vec3 to) const;

    std::vector<Vec3> way_; ///< the corners still to pass, the destination last
    /// As they lay when it set off. Standing on a price board's pad, or only over its tag as the camera sees it, an
    /// animal would hide the price from the player, or keep the avatar off it while it is held still beside her: it
    /// steers round and never steps onto one. A dig site it only steers round.
    std::vector<Patch> pads_;
    std::vector<Patch> mounds_;
    float nearest_ = 0; ///< the least distance to the next corner so far
    float stalledSeconds_ = 0;
    float currentSpeed_ = 0;
    float currentTurn_ = 0;
};

} // namespace TWGame
