#pragma once

#include "app/i18n/LocalizationManager.h"

#include <cstdint>
#include <string>

namespace TWGame::TwHelper {

/// The one format for coins, diamonds and experience, in the player's language: 9999, 12.3K, 999K, 1.2M, 2.5B in
/// English; the same amounts as each language writes them, with its own marks and words, elsewhere.
std::string DisplayCoin(std::int64_t coin);
std::string DisplayCoin(std::int64_t coin, ZOLT::Global::Localization::LocalizationManager::Lang lang);
/// The same amounts in a narrow space, such as the two of the level gauge: where a language writes thousands and
/// millions as words apart from the number ("12,3 тыс.", "2,3 mi"), they are letters beside it, with its own decimal
/// mark ("12,3K", "2,3M").
std::string DisplayCoinNarrow(std::int64_t coin);
std::string DisplayCoinNarrow(std::int64_t coin, ZOLT::Global::Localization::LocalizationManager::Lang lang);

/// What one physics step on a price board pays, given the coins still missing, the full price and how long the avatar
/// has stood there.
std::int64_t OnceConsumeCoin(std::int64_t needCoin, std::int64_t totalCoin, std::int64_t deltaMS);
std::int64_t OnceBasicConsumeCoin(std::int64_t needCoin);

} // namespace TWGame::TwHelper
