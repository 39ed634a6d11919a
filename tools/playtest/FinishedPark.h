#pragma once

#include "world/grounds/GroundTypes.h"

// Saved games for scripts that begin far along, to be written while the game is being prepared. Each covers the park
// from the harbour up to `lastPart`.
namespace Playtest {

void SaveCompleteGrounds(TWGame::GroundPartType lastPart = TWGame::GroundPartType::Part3);
/// Complete grounds with nothing left to dig, and one of each species settled in the nest that is numbered like its
/// type.
void SaveFullNests(TWGame::GroundPartType lastPart = TWGame::GroundPartType::Part3, int mood = 100);
/// Full nests, and every building at its last stage.
void SaveFinishedPark(TWGame::GroundPartType lastPart);

} // namespace Playtest
