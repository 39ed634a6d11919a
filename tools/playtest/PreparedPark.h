#pragma once

#include <initializer_list>

// Saved states for a scenario that does not begin at the beginning. Call these while the game is being prepared.
namespace Playtest {

/// These, and no others but the first wharf, have been bought.
void SaveBuildings(std::initializer_list<const char*> ids);
/// The beginner guide has been followed to its end.
void SaveGuideDone();

} // namespace Playtest
