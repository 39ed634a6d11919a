#include "app/helpers/TwHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace TWGame::TwHelper {
namespace {

std::string WithOneDecimal(std::int64_t coin, double unit, char suffix) {
    return fmt::format("{}{}", std::nearbyint(static_cast<double>(coin) / unit * 10) / 10, suffix);
}

} // namespace

std::string DisplayCoin(std::int64_t coin) {
    if (coin < 10'000)
        return std::to_string(coin);
    if (coin < 100'000)
        return WithOneDecimal(coin, 1e3, 'K');
    if (coin < 1'000'000)
        return fmt::format("{}K", coin / 1000);
    return coin < 1'000'000'000 ? WithOneDecimal(coin, 1e6, 'M') : WithOneDecimal(coin, 1e9, 'B');
}

std::int64_t OnceConsumeCoin(std::int64_t needCoin, std::int64_t totalCoin, std::int64_t deltaMS) {
    const std::int64_t base = OnceBasicConsumeCoin(needCoin);
    if (deltaMS < 500)
        return base * 2;
    if (deltaMS < 1000)
        return base * 20;
    if (deltaMS < 1250)
        return std::max(base * 50, totalCoin / 500);
    if (deltaMS < 1500)
        return std::max(base * 200, totalCoin / 200);
    return std::max(base * 1000, totalCoin / 60);
}

std::int64_t OnceBasicConsumeCoin(std::int64_t needCoin) {
    if (needCoin < 10'000)
        return 1;
    if (needCoin < 1'000'000)
        return 100;
    return needCoin < 1'000'000'000 ? 100'000 : 100'000'000;
}

} // namespace TWGame::TwHelper
