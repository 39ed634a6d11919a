#pragma once

#include "engine/anim/Pose.h"

#include <string>

// Posing for everyone who walks upright. A limb hangs down at rest: a turn about -x swings it forwards.
namespace Content::Figures {

/// Turns the right joint of a pair by `rotation`, and the left one as its reflection.
void TurnPair(Engine::Pose& pose, const std::string& pair, Engine::Vec3 rotation);

/// Swings the legs, and the arms against them, through one stride. Angles are in degrees.
void SwingLimbs(Engine::Pose& pose, float phase, float legSwing, float armSwing);

/// Shuts the joint "Eyes" for a moment at the phase `at`.
void Blink(Engine::Pose& pose, float phase, float at);

} // namespace Content::Figures
