#pragma once

#include "content/dinos/models/anatomy/Animal.h"

// Limbs come in pairs. The hind ones have the joints "Thigh", "Shin" and "Foot", the front ones "Arm", "Forearm" and
// "Hand", each followed by "R" or "L", so that one set of animations fits every body plan.
namespace Content::Dinos {

/// Four pillars with toenails.
void AddFourLegs(Animal& animal, float hindRadius, float frontRadius);
/// Two bird-like legs with three clawed toes.
void AddTwoLegs(Animal& animal, float thighRadius, float shinRadius);

struct Arms {
    float length;
    float radius;
    float claw = 0.2f; ///< length
    int fingers = 2;
    Color nail = Palette::Cream;
};

/// Returns the place of the right wrist.
Vec3 AddArms(Animal& animal, const Arms& arms);
/// Four paddles, by their lengths.
void AddFlippers(Animal& animal, float front, float hind);

struct Wings {
    float span; ///< of one wing
    float chord;
    Color membrane;
    Color tip;
};

/// Two wings, and the small legs that trail behind them.
void AddWings(Animal& animal, const Wings& wings);

} // namespace Content::Dinos
