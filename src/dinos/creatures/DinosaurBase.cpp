/*
 * Moves a roaming dinosaur by what its animator shows: a random status sets the animator's
 * parameters, and the state that results decides the speed of the rigid body. Update picks the
 * next status once the time is up and the shown state loops. Collisions, and some walks and runs,
 * start a turn, kept in turn_, which holds the animal on the spot until it faces a random point
 * around the middle of its range. The growl is heard when a clip with that name starts, not when
 * the status is chosen.
 */
#include "dinos/creatures/DinosaurBase.h"

#include "app/Tags.h"
#include "app/net/BaseUtilities.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

#include <array>

namespace TWGame {
namespace {

using Status = DinosaurBase::Status;
using enum DinosaurBase::Status;

// In the order of the statuses.
constexpr auto kCues = std::to_array<DinosaurBase::Cue>({
    {.state = "Idle"},
    {.state = "IdleB", .idle = 1},
    {.state = "IdleC", .idle = 2},
    {.state = "IdleD", .idle = 3},
    {.state = "IdleE", .idle = 4},
    {.state = "IdleAttack", .attack = true},
    {.state = "Walk", .move = 1},
    {.state = "WalkGrowl", .move = 1, .growl = true},
    {.state = "Run", .move = 2},
    {.state = "RunGrowl", .move = 2, .growl = true},
    {.state = "RunAttack", .move = 2, .attack = true},
    {.state = "EatA", .idle = 5},
    {.state = "EatB", .idle = 6},
    {.state = "Sleep", .idle = 8},
    {.state = "Sit", .idle = 7},
});

// Each entry is as likely as any other.
constexpr std::array kChoices{Walk,       Walk,      Walk,      Walk,      Walk, Walk,  Walk,  Run,   Run,   Run,
                              RunGrowl,   RunGrowl,  RunAttack, Idle,      EatA, IdleE, IdleD, IdleC, IdleB, EatB,
                              IdleAttack, WalkGrowl, WalkGrowl, WalkGrowl, Sit,  Sit,   Sleep, Sleep};

constexpr float kWalkGrowlSeconds = 2;
constexpr float kRunGrowlSeconds = 1;
constexpr float kShortStatusSeconds = 3;
constexpr int kTurnsInTen = 4; // of the walks and runs

float RandomOffset(float radius) {
    Random& random = Service<Random>();
    // For a radius of 10 this gives 2 to 9.9 units to either side, so the target keeps clear of
    // the centre.
    const float offset = radius * static_cast<float>(random.Range(20, 100)) / 100;
    return random.Range(0, 2) == 0 ? offset : -offset;
}

} // namespace

const DinosaurBase::Cue& DinosaurBase::CueFor(Status status) {
    // Looked up by the number of the status, so kCues needs an entry for each one, in the order of
    // the enum.
    return kCues.at(static_cast<std::size_t>(status));
}

void DinosaurBase::Start() {
    specie_ = GetObject().Children().at(0)->Name();
    origin_ = GetObject().Position();
    body_ = GetObject().Require<RigidBody>();
    anim_ = GetObject().Require<Animator>();
    audioSource_ = GetObject().Require<AudioSource>();
    anim_->onClipStarted.Add(*this, [this](const std::string& state) {
        if (state.find(Growl) != std::string::npos)
            audioSource_->Play();
    });
    TryChangeToNext();
}

void DinosaurBase::Update() {
    const Vec3 stride = turn_ ? Vec3(0) : GetObject().Forward() * ForwardSpeed();
    // The vertical speed is kept, so that falling goes on; the rest is overwritten each frame.
    body_->velocity = {stride.x, body_->velocity.y, stride.z};
    if (turn_)
        ContinueTurn();
    // A state that does not loop is played out first, even past its time.
    if (anim_->StateLoops() && BaseUtilities::GetTimestampInMS() >= nextStatusChangeTS_)
        TryChangeToNext();
}

void DinosaurBase::OnCollisionEnter(const Collision& collision) {
    const std::string& tag = collision.other.GetObject().Tag();
    // Touching the ground or another creature does not turn it. Any other bump during a turn
    // starts the turn over with a fresh target.
    if (tag != TWConstant::GROUND_TAG && tag != TWConstant::CREATURE_TAG)
        StartTurn();
}

void DinosaurBase::TryChangeToNext() {
    ChangeStatus(Service<Random>().Pick(kChoices));
}

void DinosaurBase::ChangeStatus(Status status) {
    Random& random = Service<Random>();
    status_ = status;
    // The factor runs from 0.5 to 1.4: the default 10 s become 5 to 14 s, and a WalkGrowl lasts 1
    // to 2.8 s.
    const float seconds = BaseSeconds(status) * (static_cast<float>(random.Range(5, 15)) / 10);
    nextStatusChangeTS_ = BaseUtilities::GetTimestampInMS() + Saturate<std::int64_t>(seconds * 1000);

    const Cue& cue = CueFor(status);
    // All four are written each time, so nothing of the last status lingers: RunAttack sets Move
    // 2, Idle 0, Growl false and Attack true.
    anim_->SetInteger(Move, cue.move);
    anim_->SetInteger(Idle, cue.idle);
    anim_->SetBool(Growl, cue.growl);
    anim_->SetBool(Attack, cue.attack);
    if ((status == Walk || status == Run) && random.Range(0, 10) < kTurnsInTen)
        StartTurn();
}

float DinosaurBase::BaseSeconds(Status status) const {
    switch (status) {
    // Qualified because a plain Idle inside this class is the name of the animator's parameter.
    case Status::Idle:
    case Walk:
    case Run:
    case Sleep:
    case Sit:
        return avagerStatusChangedDuration;
    case WalkGrowl:
        return kWalkGrowlSeconds;
    case RunGrowl:
        return kRunGrowlSeconds;
    default:
        return kShortStatusSeconds;
    }
}

bool DinosaurBase::IsShowing(Status status) const {
    return anim_->IsInState(fmt::format("{}|{}", specie_, CueFor(status).state));
}

float DinosaurBase::ForwardSpeed() const {
    // Goes by the state shown, not by status_, so the body does not slide while the animator has
    // yet to change over.
    if (IsShowing(Walk) || IsShowing(WalkGrowl))
        return walkSpeed;
    return IsShowing(Run) || IsShowing(RunGrowl) || IsShowing(RunAttack) ? runSpeed : 0;
}

void DinosaurBase::StartTurn() {
    Vec3 target = guiderCenter ? guiderCenter->Position() : origin_;
    target.x += RandomOffset(guiderRadius);
    target.z += RandomOffset(guiderRadius);
    turn_ = Turn{BaseUtilities::GetTimestampInMS(), target};
}

void DinosaurBase::ContinueTurn() {
    // Drops the turn, so that an animal lying or sitting down does not swivel on the ground.
    if (IsShowing(Sleep) || IsShowing(Sit))
        return turn_.reset();
    Object& animal = GetObject();
    const Quat facing = LookRotation(Flat(turn_->target - animal.Position()));
    const bool isOver = BaseUtilities::GetTimestampInMS() - turn_->startTS > turnDuration;
    // At 60 frames a second and the default speed, each frame covers a twelfth of the remaining
    // angle. After 200 ms about a third is left, which the last step closes at once.
    animal.SetRotation(isOver ? facing : Slerp(animal.Rotation(), facing, turnSpeed * Time::Delta()));
    if (isOver)
        turn_.reset();
}

} // namespace TWGame
