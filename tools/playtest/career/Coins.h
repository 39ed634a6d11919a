#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// How the career's player comes by coins, and what it spends them on.
namespace Playtest {

class Player;

/// Opening a ground, upgrading one or buying a building.
struct Purchase {
    std::string id;
    std::int64_t price = 0;
    std::function<std::int64_t()> owed;
    std::function<bool()> isMade;
    std::function<std::optional<Engine::Vec3>()> board; ///< nothing while it takes no coins
};

/// All that the park sells for coins and has not sold yet. Good until the game is quit.
std::vector<Purchase> PurchasesLeft();
/// Null while nothing is on offer.
const Purchase* CheapestOnOffer(const std::vector<Purchase>& purchases);
/// Stands on the price board until it is paid off, and watches what it has bought arrive.
void Pay(Player& player, const Purchase& purchase);

/// In the stores of all gates, shops, rides and nests.
std::int64_t CoinsWaiting();
/// Empties the store, or picks up the rubbish, that pays best for the walk. With nothing to fetch it waits a moment.
void CollectTakings(Player& player);
void CollectFromBuilding(Player& player, const std::string& buildingID);
void CollectFromNest(Player& player, const std::string& nestID);

} // namespace Playtest
