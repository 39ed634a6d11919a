#pragma once

#include <cstdint>
#include <string>

namespace TWGame::TwHelper {

/// The one format for coins, diamonds and experience: 9999, 12.3K, 999K, 1.2M, 2.5B.
std::string DisplayCoin(std::int64_t coin);

/// What one physics step on a price board pays, given the coins still missing, the full price and how long the avatar
/// has stood there.
std::int64_t OnceConsumeCoin(std::int64_t needCoin, std::int64_t totalCoin, std::int64_t deltaMS);
std::int64_t OnceBasicConsumeCoin(std::int64_t needCoin);

} // namespace TWGame::TwHelper
