#pragma once

#include "app/Prelude.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Animator;
class AudioSource;
class RigidBody;
} // namespace Engine

namespace TWGame {

/// A dinosaur that belongs to nobody and roams wherever a scene puts it: no nest, no mood and no navigation mesh. It
/// walks straight on as a rigid body, turns back toward the middle of its range when it bumps into something, and
/// grazes, sits and sleeps in between. Its first child names the species, and its animator's states are "species|Walk"
/// and so on.
class DinosaurBase : public Component {
public:
    enum class Status {
        Idle,
        IdleB,
        IdleC,
        IdleD,
        IdleE,
        IdleAttack,
        Walk,
        WalkGrowl,
        Run,
        RunGrowl,
        RunAttack,
        EatA,
        EatB,
        Sleep,
        Sit
    };

    // The animator's parameters.
    static constexpr char Move[] = "Move";
    static constexpr char Idle[] = "Idle";
    static constexpr char Growl[] = "Growl";
    static constexpr char Attack[] = "Attack";

    /// The animator's state for a status, and the values of the parameters that lead to it.
    struct Cue {
        std::string_view state;
        int move = 0; ///< 1 at a walk, 2 at a run
        int idle = 0;
        bool growl = false;
        bool attack = false;
    };
    static const Cue& CueFor(Status status);

    float walkSpeed = 5;
    float runSpeed = 15;
    Ref<Object> guiderCenter; ///< the middle of its range; where it starts when left empty
    float guiderRadius = 10;
    float turnSpeed = 5;
    std::int64_t turnDuration = 200;        ///< milliseconds of smooth turning, after which it faces its target at once
    float avagerStatusChangedDuration = 10; ///< seconds that the long statuses last, on average

    Status CurrentStatus() const { return status_; }

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    struct Turn {
        std::int64_t startTS; ///< Unix milliseconds
        Vec3 target;
    };

    void TryChangeToNext();
    void ChangeStatus(Status status);
    float BaseSeconds(Status status) const;
    /// Whether the animator shows that status now.
    bool IsShowing(Status status) const;
    void StartTurn();
    void ContinueTurn();
    float ForwardSpeed() const;

    std::string specie_;
    Ref<RigidBody> body_;
    Ref<Animator> anim_;
    Ref<AudioSource> audioSource_;
    Vec3 origin_{0};
    Status status_ = Status::Idle;
    std::int64_t nextStatusChangeTS_ = 0; ///< Unix milliseconds
    std::optional<Turn> turn_;
};

class Protoceratop : public DinosaurBase {};
class Stegosaurus : public DinosaurBase {};

} // namespace TWGame
