#pragma once

#include <string>

// The park at rest: nothing is open, and the player has the touches, the sound, the HUD and the camera.
namespace Playtest {

class Player;

/// What the player has not got back, in words; empty when the park is at rest.
std::string WhatIsHeld();

/// Closes whatever is open and whatever opens next. Fails unless that brings the park to rest.
void CloseEverything(Player& player);

} // namespace Playtest
