#pragma once

#include <cstdint>
#include <initializer_list>

// Saved states for a scenario that does not begin at the beginning. Call these while the game is being prepared.
namespace Playtest {

/// These, and no others but the first wharf, have been bought.
void SaveBuildings(std::initializer_list<const char*> ids);
/// The beginner guide has been followed to its end.
void SaveGuideDone();
/// The grounds that the player may open by this level are open, and no others.
void SaveGroundsUpToLevel(int level);
/// The player is at this level, with this much of the experience that it takes to leave it.
void SaveLevel(int level, std::int64_t experience);

class Player;
/// Once the park is up: the saved experience was less than the level table asks of its level, and the coins in hand
/// are at least what the park makes in a minute, as a player's would be, so that no gift of a few minutes' takings
/// dwarfs them.
void ExpectSavedAmountsFit(const Player& player);

} // namespace Playtest
