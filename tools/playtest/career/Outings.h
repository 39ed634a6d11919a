#pragma once

#include "engine/core/Math.h"
#include "playtest/Player.h"

#include <string_view>

// Getting about a park that is being played in earnest, where a liner or a new level may break in at any moment. An
// errand that is broken off simply returns; the player finds it still undone and goes again.
namespace Playtest {

/// Sees to whatever holds the player up, until the park takes touches again. It takes no offer that costs a rewarded
/// ad.
void AttendToInterruptions(Player& player);

/// Seconds of walking, as the crow flies.
float SecondsTo(const Player& player, Engine::Vec3 place);

/// Walks onto a doorstep, first leaving it if it stands there already, and tells whether `done` came about.
bool StepOnto(Player& player, Engine::Vec3 doorstep, const Player::Condition& done);

Engine::Vec3 BuildingDoorstep(std::string_view buildingID);
Engine::Vec3 NestDoorstep(std::string_view nestID);

} // namespace Playtest
