#pragma once

#include "playtest/Player.h"

// The chapters of the `offers` scenario, in their order. Each goes on from where the last one ended; most launch the
// game anew with some of the save replaced.
namespace Playtest::Offers {

/// A new player levels up to each kind of reward, and is asked to rate the game.
void TakeLevelRewards(Player& player);
/// Hatches a new species, and trebles its diamonds.
void HatchEgg(Player& player);
/// One with a grown park runs out of coins, goes down the chain of side buttons, feeds a dinosaur and builds the bank.
void TakeBoosts(Player& player);
/// Walks until liners call, and takes what lies on the road.
void TakeWhatTurnsUp(Player& player);
/// A rich one raises the gate and the wharf, and builds the pirate ship stage by stage.
void RunTheRide(Player& player);
/// Builds and uses the management centre, the landing field and the mail, and opens the map.
void UseFacilities(Player& player);
/// Wears the day's free costume, then one for an ad, and then the plain one until it runs out.
void WearCostumes(Player& player);

} // namespace Playtest::Offers
