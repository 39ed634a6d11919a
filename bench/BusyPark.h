#pragma once

#include "engine/core/Math.h"
#include "playtest/Player.h"
#include "world/grounds/GroundTypes.h"

// The park that is measured, and the ways of getting about in it.
namespace Bench {

/// Everything bought up to that part, every kind of visitor unlocked, and coins for the rest.
void SaveRichPark(TWGame::GroundPartType lastPart = TWGame::GroundPartType::Part3);

/// Launches the rich park, lets it fill with both boosts on, and lands a liner.
void OpenBusyPark(Playtest::Player& player, TWGame::GroundPartType lastPart = TWGame::GroundPartType::Part3);

/// Returns when the last of its party is ashore.
void LandLiner(Playtest::Player& player);

/// Puts the avatar there without the walk.
void StandAt(Engine::Vec3 place);

int VisitorCount();

} // namespace Bench
