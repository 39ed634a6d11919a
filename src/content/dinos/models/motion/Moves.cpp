/*
 * Computes each movement as a pure function of frame and phase, so phases can be asked for in any
 * order. Walk and Run build on Stride, Fly on Soar, Sit on Idle, and the other movements on the
 * spot on AtRest; each then changes fields of the stance it was given. Whether a field is added to
 * or replaced matters, because AtRest may already have set it for a swimming or flying animal.
 * Angles are in degrees, and most shifts of the body are scaled by its hip height or length.
 */
#include "content/dinos/models/motion/Moves.h"

#include "engine/anim/PoseClip.h"

#include <algorithm>
#include <cmath>

namespace Content::Dinos::Moves {

using Engine::Envelope;
using Engine::Wave;

namespace {

constexpr float kWalkSwing = 27; // degrees
constexpr float kRunSwing = 38;
constexpr float kFlightHeight = 2.5f;

bool Swims(const Frame& frame) {
    return frame.gait == Gait::Paddles || frame.gait == Gait::Tail;
}

// Ramps of half the span each leave no plateau: the value rises to the middle and falls straight
// away.
float Hump(float phase, float from, float to) {
    return Envelope(phase, from, to, (to - from) / 2);
}

/// The foot pushes back on the ground for half the cycle, and comes forward with the knee bent.
Stance::Limb Step(float phase, float swing) {
    // Shifted by a quarter of a cycle against the swing, so the foot is highest as the leg passes
    // the middle on its way forward. At that point a walk, with a swing of 27, has the knee bent
    // by about 46 degrees and the thigh 16 degrees forward.
    const float lifted = std::max(0.0f, -Wave(phase + 0.25f));
    return {.swing = swing * (Wave(phase) - 0.6f * lifted), .bend = 1.7f * swing * lifted};
}

// The curl runs 0.16 of a cycle behind the raise, so the outer part of the limb trails the stroke.
Stance::Limb Beat(float phase, float degrees) {
    return {.swing = 0.2f * degrees * Wave(phase + 0.25f),
            .raise = degrees * Wave(phase),
            .curl = 0.55f * degrees * Wave(phase - 0.16f)};
}

Stance Stride(const Frame& frame, float phase, float swing) {
    // Squaring gives two peaks per cycle, one for each time the legs are furthest apart.
    const float spread = Wave(phase) * Wave(phase);
    // A leg tilted by the swing reaches less high, so the body must come down or the feet would
    // leave the ground. Half the full drop is used: about 5% of the hip height for a walk and 11%
    // for a run.
    const float dip = frame.hipHeight * 0.5f * (1 - std::cos(glm::radians(swing)));
    Stance stance{.shift = {0, -dip * spread, 0},
                  .roll = 2 * Wave(phase + 0.25f),
                  .twist = 3 * Wave(phase),
                  .neckDown = 5 * Wave(2 * phase),
                  .neckRight = -5 * Wave(phase),
                  .head = {-3 * Wave(2 * phase - 0.1f), 0, 0},
                  .tailUp = 5 * Wave(2 * phase - 0.2f),
                  .tailSway = 7,
                  .tailPhase = phase,
                  .hind = {Step(phase, swing), Step(phase + 0.5f, swing)}};
    if (frame.gait == Gait::FourLegs) {
        // Index 0 is the right side. The right foreleg thus moves almost with the left hind leg,
        // 0.05 of a cycle later, and the left foreleg with the right hind leg.
        stance.front = {Step(phase + 0.55f, swing), Step(phase + 0.05f, swing)};
    } else {
        stance.front = {Stance::Limb{.swing = -14 * Wave(phase)}, Stance::Limb{.swing = 14 * Wave(phase)}};
    }
    return stance;
}

/// What goes on under every movement on the spot, `breaths` times over: breathing, treading water or hovering.
Stance AtRest(const Frame& frame, float phase, int breaths) {
    // `breaths` must be whole for the movement to close on itself when looped.
    const float cycle = phase * breaths;
    Stance stance{.sink = 0.012f * Wave(cycle), .breath = Wave(cycle - 0.25f), .tailSway = 5, .tailPhase = cycle};
    if (Swims(frame)) {
        stance.shift.y = 0.07f * Wave(cycle);
        stance.front.fill(Beat(cycle, 9));
        stance.hind.fill(Beat(cycle - 0.3f, 7));
    } else if (frame.gait == Gait::Wings) {
        stance.shift.y = -0.02f * frame.length * Wave(2 * cycle);
        // The body hovers with its front raised, and the head turns down by nearly as much to stay
        // level. Movements that should keep this must add to `lean` and `head`.
        stance.lean = -16;
        stance.head.x = 14;
        stance.front.fill(Beat(2 * cycle, 24));
    }
    return stance;
}

/// Moves the arms of an animal that has them free.
void Gesture(Stance& stance, const Frame& frame, Stance::Limb arm) {
    // Other animals stand, paddle or fly with their front limbs, and this replaces whatever was
    // set for them.
    if (frame.gait == Gait::TwoLegs) {
        stance.front.fill(arm);
    }
}

} // namespace

float StrideLength(const Frame& frame, bool running) {
    // A foot travels twice hip height times sine while on the ground, and a cycle has two steps.
    // Hips at 2 give about 3.63 for a walk. The swings must be those that Walk and Run use, since
    // clip lengths are derived from this.
    return 4 * frame.hipHeight * std::sin(glm::radians(running ? kRunSwing : kWalkSwing));
}

Stance Walk(const Frame& frame, float phase) {
    return Stride(frame, phase, kWalkSwing);
}

Stance Run(const Frame& frame, float phase) {
    Stance stance = Stride(frame, phase, kRunSwing);
    // Outweighs the dip from Stride: at the widest spread 0.13 - 0.106 leaves the body about 0.024
    // of the hip height up.
    stance.shift.y += 0.13f * frame.hipHeight * Wave(phase) * Wave(phase);
    stance.lean = frame.gait == Gait::TwoLegs ? 9 : 0;
    stance.neckDown += 12;
    // Cancels most of the forward tilt of body and neck, so `lean` has to be set before it.
    stance.head.x -= 10 + stance.lean;
    stance.jaw = 12;
    stance.tailUp += 10;
    return stance;
}

Stance Swim(const Frame& frame, float phase) {
    // Paddlers are driven by wide limb strokes with a quiet body; the others roll, twist and sway
    // the tail far more, and barely move the limbs.
    const bool paddles = frame.gait == Gait::Paddles;
    Stance stance{.shift = {0, 0.1f * Wave(phase), 0},
                  .roll = paddles ? 0 : 4 * Wave(phase),
                  .lean = 2 * Wave(phase + 0.25f),
                  .twist = paddles ? 0 : 5 * Wave(phase + 0.4f),
                  .neckDown = -6 * Wave(phase + 0.15f),
                  .tailSway = paddles ? 6.0f : 15.0f,
                  .tailPhase = phase};
    stance.front.fill(Beat(phase, paddles ? 24 : 10));
    stance.hind.fill(Beat(phase - 0.3f, paddles ? 20 : 8));
    return stance;
}

Stance Soar(const Frame& frame, float phase) {
    // Opposite in sign to the wings' raise, so the body sinks as the wings go up.
    Stance stance{.shift = {0, -0.025f * frame.length * Wave(phase), 0},
                  .lean = 4 + 2 * Wave(phase + 0.25f),
                  .neckDown = 10 - 5 * Wave(phase + 0.15f),
                  .head = {-12, 0, 0},
                  .tailUp = 12 * Wave(phase - 0.2f)};
    stance.front.fill(Beat(phase, 27));
    stance.hind.fill({.swing = 20});
    return stance;
}

Stance Fly(const Frame& frame, float phase) {
    Stance stance = Soar(frame, phase);
    // Added, so that the bobbing of the wing beat is kept.
    stance.shift.y += kFlightHeight;
    return stance;
}

Stance Idle(const Frame& frame, float phase) {
    Stance stance = AtRest(frame, phase, 2);
    // Looks right in the first half and left in the second. The blink falls in between, from 0.47
    // to 0.54, while the head faces ahead.
    const float glance = Envelope(phase, 0.08f, 0.45f, 0.1f) - Envelope(phase, 0.55f, 0.92f, 0.1f);
    stance.neckDown = 3 * Wave(2 * phase);
    stance.neckRight = 14 * glance;
    stance.head += Vec3(0, 10, -6) * glance;
    stance.lids = Hump(phase, 0.47f, 0.54f);
    Gesture(stance, frame, {.swing = 6 * Wave(2 * phase)});
    return stance;
}

Stance Droop(const Frame& frame, float phase) {
    Stance stance = AtRest(frame, phase, 1);
    stance.sink += 0.07f;
    stance.lean += frame.gait == Gait::TwoLegs ? 8 : 1;
    stance.breath *= 1.6f;
    stance.neckDown = 30 + 3 * Wave(phase);
    stance.head = {4, 7 * Wave(phase), 0};
    stance.lids = 0.62f + 0.38f * Hump(phase, 0.6f, 0.85f);
    // Subtracting the lean makes the tail hang alike however the body is tilted: a two-legged
    // animal leaning by 8 gets -26. It needs the final `lean`.
    stance.tailUp = -18 - stance.lean;
    stance.tailSway = 1.5f;
    Gesture(stance, frame, {.swing = 25, .bend = 30});
    return stance;
}

Stance Frolic(const Frame& frame, float phase) {
    Stance stance = AtRest(frame, phase, 1);
    // The absolute value makes two hops per cycle, and the sink below is deepest between them, as
    // a crouch.
    const float hop = std::abs(Wave(phase));
    stance.shift.y += 0.14f * frame.hipHeight * hop;
    stance.roll = 4 * Wave(phase);
    stance.sink = 0.05f * (1 - hop);
    stance.neckDown = -10;
    stance.head += Vec3(-6, 0, 12 * Wave(phase));
    stance.jaw = 14 + 6 * hop;
    stance.tailUp = 24;
    stance.tailSway = 13;
    stance.tailPhase = 2 * phase;
    Gesture(stance, frame, {.swing = -25, .raise = 15 + 30 * hop});
    return stance;
}

Stance Graze(const Frame& frame, float phase) {
    Stance stance = AtRest(frame, phase, 1);
    const float tug = Hump(phase, 0.55f, 0.85f);
    stance.lean = 4;
    // During the tug the neck comes up from 40 to 22 degrees, and the head tips back from 14 to
    // -2.
    stance.neckDown = 40 - 18 * tug;
    stance.head = {14 - 16 * tug, 8 * Wave(phase), 0};
    stance.jaw = 9 + 9 * Wave(4 * phase);
    stance.lids = 0.3f;
    return stance;
}

Stance Chew(const Frame& frame, float phase) {
    Stance stance = AtRest(frame, phase, 1);
    stance.head = {-4, 0, 4 * Wave(4 * phase + 0.25f)};
    stance.jaw = 8 + 8 * Wave(4 * phase);
    stance.lids = 0.45f;
    return stance;
}

Stance Sit(const Frame& frame, float phase) {
    Stance stance = Idle(frame, phase);
    stance.shift.y = -0.3f * frame.hipHeight;
    stance.lean = -17;
    stance.head.x += 14;
    stance.tailUp = 42;
    stance.hind.fill({.swing = -45, .raise = 12});
    // Undoes the lean of -17, so the front limbs stay upright while the body tilts back.
    stance.front.fill({.swing = 17});
    return stance;
}

Stance Sleep(const Frame& frame, float phase) {
    Stance stance = AtRest(frame, phase, 1);
    stance.shift.y = -0.42f * frame.hipHeight;
    stance.breath *= 2;
    stance.neckRight = 16;
    stance.head = {2, 0, 8};
    stance.lids = 1;
    stance.tailSway = 1.5f;
    // Hind legs go back and front legs forward, nearly flat, to make room for the lowered body.
    stance.hind.fill({.swing = 64, .raise = 14});
    stance.front.fill({.swing = -66, .raise = 14});
    return stance;
}

Stance Attack(const Frame& frame, float phase) {
    Stance stance = AtRest(frame, phase, 1);
    const float windUp = Hump(phase, 0, 0.45f);
    // Starts at 0.3, before the wind-up ends at 0.45, so that one flows into the other without a
    // halt.
    const float lunge = Envelope(phase, 0.3f, 1, 0.22f);
    stance.shift.z = frame.hipHeight * (0.3f * lunge - 0.15f * windUp);
    stance.rear = 9 * windUp;
    stance.lean += (frame.gait == Gait::TwoLegs ? 14 : 3) * lunge;
    stance.neckDown = 22 * lunge - 16 * windUp;
    stance.head.x -= 16 * lunge + 8 * windUp;
    stance.jaw = 38 * Envelope(phase, 0.1f, 0.62f, 0.12f);
    stance.lids = 0.35f * lunge;
    stance.tailUp = 16 * lunge;
    stance.tailSway = 16;
    // The thighs swing back as the body moves ahead, which keeps the feet roughly in place. Adding
    // preserves the strokes of swimmers and fliers.
    stance.hind[0].swing += 14 * lunge;
    stance.hind[1].swing += 14 * lunge;
    Gesture(stance, frame, {.swing = -45 * lunge, .raise = 30 * windUp});
    return stance;
}

Stance Growl(const Frame& frame, float phase) {
    Stance stance = AtRest(frame, phase, 1);
    const float roar = Envelope(phase, 0.05f, 1, 0.22f);
    stance.rear = (frame.gait == Gait::FourLegs ? 15 : 6) * roar;
    stance.breath = 2 * roar;
    stance.neckDown = -10 * roar;
    stance.neckRight = 10 * roar * Wave(2 * phase);
    stance.head += Vec3(-16, 0, 6 * Wave(3 * phase)) * roar;
    stance.jaw = 40 * roar;
    stance.lids = 0.2f * roar;
    // Rearing tips the tail down with the body, so it is raised in proportion: 27 + 8 = 35 degrees
    // at full roar on four legs.
    stance.tailUp = 1.8f * stance.rear + 8 * roar;
    // Cancels the rearing of the root, so the hind legs stay upright under the body.
    stance.hind[0].swing += stance.rear;
    stance.hind[1].swing += stance.rear;
    if (frame.gait == Gait::FourLegs) {
        stance.front.fill({.swing = -22 * roar, .bend = 45 * roar});
    }
    Gesture(stance, frame, {.swing = -35 * roar, .raise = 35 * roar});
    return stance;
}

Stance Satisfy(const Frame& frame, float phase) {
    Stance stance = AtRest(frame, phase, 1);
    // Scales most of the movement, so it fades in and out at the ends; that also lets the roamer
    // loop it.
    const float bliss = Envelope(phase, 0, 1, 0.2f);
    stance.sink += 0.05f * bliss;
    stance.twist = 5 * bliss * Wave(2 * phase);
    stance.neckDown = -8 * bliss;
    stance.head += Vec3(-14, 0, 18 * Wave(phase)) * bliss;
    stance.jaw = 15 * bliss;
    stance.lids = bliss;
    stance.tailUp = 22 * bliss;
    stance.tailSway = 16 * bliss;
    stance.tailPhase = 3 * phase;
    Gesture(stance, frame, {.swing = -30 * bliss, .bend = 25 * Wave(3 * phase)});
    return stance;
}

Stance Awkward(const Frame& frame, float phase) {
    Stance stance = AtRest(frame, phase, 1);
    const float shy = Envelope(phase, 0, 1, 0.25f);
    stance.neckDown = 16 * shy;
    stance.neckRight = 30 * shy;
    stance.head += Vec3(8, 12 + 8 * Wave(3 * phase), -14) * shy;
    stance.lids = 0.5f * shy;
    stance.tailUp = -14 * shy;
    // Index 1 is the left leg, which scuffs back and forth twice with the knee bent.
    stance.hind[1].swing += 14 * shy * Wave(2 * phase);
    stance.hind[1].bend += 22 * shy;
    return stance;
}

Stance Shocked(const Frame& frame, float phase) {
    Stance stance = AtRest(frame, phase, 1);
    const float jump = Hump(phase, 0, 0.45f);
    const float stare = Envelope(phase, 0, 1, 0.12f);
    stance.shift += Vec3(0, 0.35f * jump, -0.2f * stare) * frame.hipHeight;
    stance.rear = 8 * jump;
    stance.roll = 1.5f * stare * Wave(6 * phase);
    stance.neckDown = -22 * stare;
    stance.head.x += 12 * stare;
    stance.jaw = 30 * stare;
    // Negative opens the lids wider than at rest.
    stance.lids = -0.2f * stare;
    stance.tailUp = 40 * stare;
    Gesture(stance, frame, {.swing = -50 * stare, .raise = 50 * stare});
    return stance;
}

} // namespace Content::Dinos::Moves
