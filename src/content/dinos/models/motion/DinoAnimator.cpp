/*
 * Wraps the pose functions of Moves in timed clips and builds three kinds of animator controller
 * from them: for nests, for roaming and for the pterosaur. Each Add function hands
 * AnimatorController::Shared a key and a callback; the callback measures the joints below the root
 * and passes the resulting Frame to the matching Define function. Stride lengths come from Moves
 * and speeds from the constants here, so the legs and the ground covered agree.
 */
#include "content/dinos/models/motion/DinoAnimator.h"

#include "content/dinos/models/motion/Moves.h"
#include "dinos/creatures/DinosaurBase.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Content::Dinos {

using namespace Engine;

namespace {

// The order is the numbering of the integer "state", so moving an entry changes what callers get
// for the number they set.
enum State { kWalk, kRun, kFly, kSwim, kIdle, kIdleEmotionDown, kIdleEmotionHigh };

// The speeds at which dinosaurs are moved about their nests; strides are timed to them, so that feet do not slide.
constexpr float kWalkSpeed = 3.5f;
constexpr float kRunSpeed = 6;
constexpr float kQuickestStride = 0.36f; // seconds
constexpr float kStateFade = 0.3f;

// Reads the proportions from the joints as they stand when it runs, in the root's own space. Body,
// Neck1 and Head must exist below the root by then.
Frame Measure(const Object& root, const Species& species) {
    const auto joint = [&](const char* name) { return root.ToLocal(root.FindDescendant(name)->Position()); };
    const float hipHeight = joint("Body").y;
    const float neckLength = glm::distance(joint("Neck1"), joint("Head"));
    // Both factors tame neck movements. A neck twice as long as the hips are high gives 0.5,
    // raised to 0.7; one no longer than the hip height gives 1. A head carried at 1.5 times the
    // hip height gives a stoop of 0.75, and one level with the hips gets the minimum of 0.3.
    return {.gait = species.gait,
            .length = species.length,
            .hipHeight = hipHeight,
            .neckEase = std::clamp(hipHeight / neckLength, 0.7f, 1.0f),
            .stoop = std::clamp(joint("Head").y / hipHeight - 0.75f, 0.3f, 1.0f)};
}

/// Large animals move more slowly: 1 for one of medium size.
float Tempo(const Frame& frame) {
    // An animal twice the medium length takes about 1.27 times as long over a movement.
    return std::pow(frame.length / Length::kMedium, 0.35f);
}

PoseClip Loop(const Frame& frame, Moves::Move move, float seconds) {
    // The lambda copies the frame and the function pointer, because the clip outlives the Frame
    // that Measure returned.
    return {.seconds = seconds, .pose = [=](float phase, Pose& pose) { move(frame, phase).WriteTo(pose, frame); }};
}

PoseClip Once(const Frame& frame, Moves::Move move, float seconds) {
    PoseClip clip = Loop(frame, move, seconds);
    clip.loops = false;
    return clip;
}

PoseClip Stride(const Frame& frame, bool running) {
    // Ground covered in a cycle divided by the speed. With hips at 1, a walk covers about 1.82 and
    // takes 0.52 seconds; with hips at 0.5 it would take 0.26, so the lower limit of 0.36 applies.
    const float seconds = Moves::StrideLength(frame, running) / (running ? kRunSpeed : kWalkSpeed);
    return Loop(frame, running ? Moves::Run : Moves::Walk, std::max(kQuickestStride, seconds));
}

/// Several strides, through which the neck and the head do something else.
PoseClip StrideWhile(const Frame& frame, bool running, Moves::Move gesture) {
    // A whole number, so that the legs end the clip where they began it. The clip lasts as many
    // strides as it shows, which keeps the cadence of the plain walk or run.
    constexpr float kStrides = 3;
    return {.seconds = kStrides * Stride(frame, running).seconds, .pose = [=](float phase, Pose& pose) {
                Stance stance = (running ? Moves::Run : Moves::Walk)(frame, kStrides * phase);
                const Stance upper = gesture(frame, phase);
                // Only these three fields come from the gesture. Its lunge, rearing and leg
                // movements are dropped, as they would disturb the stride.
                stance.neckDown = upper.neckDown;
                stance.head = upper.head;
                stance.jaw = upper.jaw;
                stance.WriteTo(pose, frame);
            }};
}

Stance GrowlOnTheWing(const Frame& frame, float phase) {
    // Two wing beats in one growl. The clip lasts two beats as well, so the wings keep the rhythm
    // of the Fly state.
    Stance stance = Moves::Soar(frame, 2 * phase);
    const float cry = Envelope(phase, 0, 1, 0.25f);
    stance.head.x -= 18 * cry;
    stance.jaw = 32 * cry;
    return stance;
}

void DefineDino(AnimatorController& controller, const Frame& frame) {
    const float tempo = Tempo(frame);
    const PoseClip idle = Loop(frame, Moves::Idle, 4.4f * tempo);
    const PoseClip fly = Loop(frame, Moves::Fly, 0.9f * tempo);
    const PoseClip swim = Loop(frame, Moves::Swim, 1.3f * tempo);
    const bool walks = Walks(frame.gait);
    // Whatever way of moving is asked for, the animal uses the one it has.
    const PoseClip travel = walks ? Stride(frame, false) : frame.gait == Gait::Wings ? fly : swim;
    controller.State("Idle", idle)
        .State("Walk", travel)
        .State("Run", walks ? Stride(frame, true) : travel)
        .State("Fly", travel)
        .State("Swim", travel)
        .State("IdleEmotionDown", Loop(frame, Moves::Droop, 3 * tempo))
        .State("IdleEmotionHigh", Loop(frame, Moves::Frolic, 1.0f * tempo))
        .Select("state",
                {{kWalk, "Walk"},
                 {kRun, "Run"},
                 {kFly, "Fly"},
                 {kSwim, "Swim"},
                 {kIdle, "Idle"},
                 {kIdleEmotionDown, "IdleEmotionDown"},
                 {kIdleEmotionHigh, "IdleEmotionHigh"}},
                kStateFade)
        .Action("attack", Once(frame, Moves::Attack, 0.9f))
        .Action("growl", Once(frame, Moves::Growl, 1.3f * tempo))
        .Action("satisfy", Once(frame, Moves::Satisfy, 1.3f))
        .Action("awkward", Once(frame, Moves::Awkward, 1.4f))
        .Action("shocked", Once(frame, Moves::Shocked, 1.0f));
}

// Unlike in a nest, every clip here loops, attacks and gestures included. Which one plays follows
// from the parameters that DinosaurBase defines, not from the integer "state".
void DefineRoamer(AnimatorController& controller, const Frame& frame, const std::string& species) {
    using Roamer = TWGame::DinosaurBase;
    using enum Roamer::Status;
    const float tempo = Tempo(frame);
    const std::pair<Roamer::Status, PoseClip> clips[] = {
        {Idle, Loop(frame, Moves::Idle, 4.4f * tempo)},
        {IdleB, Loop(frame, Moves::Frolic, tempo)},
        {IdleC, Loop(frame, Moves::Satisfy, 1.5f * tempo)},
        {IdleD, Loop(frame, Moves::Awkward, 1.6f * tempo)},
        {IdleE, Loop(frame, Moves::Droop, 3 * tempo)},
        {IdleAttack, Loop(frame, Moves::Attack, 1.1f * tempo)},
        {Walk, Stride(frame, false)},
        {WalkGrowl, StrideWhile(frame, false, Moves::Growl)},
        {Run, Stride(frame, true)},
        {RunGrowl, StrideWhile(frame, true, Moves::Growl)},
        {RunAttack, StrideWhile(frame, true, Moves::Attack)},
        {EatA, Loop(frame, Moves::Graze, 2 * tempo)},
        {EatB, Loop(frame, Moves::Chew, 2 * tempo)},
        {Sleep, Loop(frame, Moves::Sleep, 3.5f * tempo)},
        {Sit, Loop(frame, Moves::Sit, 4.4f * tempo)},
    };
    // The cue supplies both the state's name and the four parameter values that lead to it from
    // anywhere. State and Transition must get the same prefixed name, or the transition has no
    // target.
    for (const auto& [status, clip] : clips) {
        const Roamer::Cue& cue = Roamer::CueFor(status);
        const std::string state = species + "|" + std::string(cue.state);
        controller.State(state, clip)
            .Transition(AnimatorController::kAnyState, state,
                        {Condition::Is(Roamer::Move, cue.move), Condition::Is(Roamer::Idle, cue.idle),
                         Condition::Is(Roamer::Growl, cue.growl), Condition::Is(Roamer::Attack, cue.attack)},
                        kStateFade);
    }
}

void DefinePterosaur(AnimatorController& controller, const Frame& frame) {
    constexpr float kWingBeat = 1.0f; // seconds
    controller.State("Idle", Loop(frame, Moves::Idle, 4 * kWingBeat))
        .State("Fly", Loop(frame, Moves::Soar, kWingBeat))
        .Select("state", {{kFly, "Fly"}})
        .Transition("Idle", "Fly", {Condition::Trigger("alive")})
        .Action("growl", Once(frame, GrowlOnTheWing, 2 * kWingBeat));
}

} // namespace

void AddDinoAnimator(Object& root, const Species& species) {
    // Captures the root and the species by reference, so the callback must not be kept beyond this
    // call.
    const auto define = [&](AnimatorController& controller) { DefineDino(controller, Measure(root, species)); };
    // Set explicitly, since 0 means Walk.
    root.Add<Animator>(AnimatorController::Shared(species.Key(), define)).SetInteger("state", kIdle);
}

void AddRoamerAnimator(TWGame::DinosaurBase& roamer, const Species& species) {
    Object& root = roamer.GetObject();
    const auto define = [&](AnimatorController& controller) {
        // The name of the root's first child becomes the prefix of the state names, so the root
        // must already have a child.
        DefineRoamer(controller, Measure(root, species), root.Children().front()->Name());
    };
    // The prefix keeps this controller apart from the one that the same species uses in a nest.
    root.Add<Animator>(AnimatorController::Shared("Roamers/" + species.id, define));
    // The same constants that Stride divides by; other speeds would make the feet slide.
    roamer.walkSpeed = kWalkSpeed;
    roamer.runSpeed = kRunSpeed;
}

void AddPterosaurAnimator(Object& root, const Species& species) {
    const auto define = [&](AnimatorController& controller) { DefinePterosaur(controller, Measure(root, species)); };
    root.Add<Animator>(AnimatorController::Shared(species.Key(), define));
}

} // namespace Content::Dinos
