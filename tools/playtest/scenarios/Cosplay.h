#pragma once

namespace Playtest {

class Player;

inline constexpr char kCostumeShop[] = "Constructions_costume_shop";

/// In a running park whose costume shop stands and has not been visited today: wears the day's free costume, then
/// breaks an ad off, then watches one. Ends outside the shop in the avatar's own clothes.
void TakeCostumeOffers(Player& player);

} // namespace Playtest
