#pragma once

#include "world/grounds/GroundTypes.h"

namespace Playtest {

/// Saves a park in which every ground is complete and every building stands, from the harbour up to that part, with
/// two dinosaurs in the first nest. For use while the game is being prepared.
void SaveFinishedPark(TWGame::GroundPartType lastPart);

} // namespace Playtest
