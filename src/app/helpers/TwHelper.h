#pragma once

#include "app/i18n/LocalizationManager.h"

#include <cstdint>
#include <string>

namespace TWGame::TwHelper {

/// The one format for coins, diamonds and experience, in the player's language: 9999, 12.3K, 999K, 1.2M, 2.5B in
/// English; the same amounts as each language writes them, with its own marks and words, elsewhere.
std::string DisplayCoin(std::int64_t coin);
std::string DisplayCoin(std::int64_t coin, ZOLT::Global::Localization::LocalizationManager::Lang lang);

/// A number with a fraction (a rate such as 2.5), with the decimal mark of the player's language.
std::string DisplayDecimal(double value);
std::string DisplayDecimal(double value, ZOLT::Global::Localization::LocalizationManager::Lang lang);

/// What one physics step on a price board pays, given the coins still missing, the full price and how long the avatar
/// has stood there.
std::int64_t OnceConsumeCoin(std::int64_t needCoin, std::int64_t totalCoin, std::int64_t deltaMS);
std::int64_t OnceBasicConsumeCoin(std::int64_t needCoin);

} // namespace TWGame::TwHelper
