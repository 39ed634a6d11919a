#include "app/helpers/TwHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

namespace TWGame::TwHelper {
namespace {

using Lang = ZOLT::Global::Localization::LocalizationManager::Lang;

constexpr std::string_view kNoBreakSpace = "\u00A0";

// How a language writes a shortened amount: its decimal mark and its words for thousands, millions and billions, or,
// for a language that counts by ten thousands, its words for ten thousands and hundred millions. A word that starts
// with a space stands apart from the amount, by a space that never breaks. A letter that stands for a word sticks to
// the amount, as games write them, so that the widest amounts still fit the counters at their size.
struct Shortening {
    char decimalMark = '.';
    std::string_view thousands;
    std::string_view millions;
    std::string_view billions;
    std::string_view tenThousands;
    std::string_view hundredMillions;

    bool CountsByMyriads() const { return !tenThousands.empty(); }
};

// In the order of Lang.
const Shortening& ShorteningOf(Lang lang) {
    static const Shortening kShortenings[] = {
        {.thousands = "K", .millions = "M", .billions = "B"},
        {.tenThousands = "万", .hundredMillions = "亿"},
        {.tenThousands = "万", .hundredMillions = "億"},
        {.tenThousands = "만", .hundredMillions = "억"},
        {.tenThousands = "萬", .hundredMillions = "億"},
        // Cyrillic letters; for a thousand million no letter reads at a glance.
        {.decimalMark = ',', .thousands = "К", .millions = "М", .billions = " млрд"},
        // A billón is a million millions.
        {.decimalMark = ',', .thousands = "K", .millions = "M", .billions = " mil M"},
        {.decimalMark = ',', .thousands = "K", .millions = "M", .billions = "B"},
    };
    const auto index = static_cast<std::size_t>(lang);
    return kShortenings[index < std::size(kShortenings) ? index : 0];
}

// The amount in its shortest form, with the language's decimal mark, then the word.
std::string Written(double amount, std::string_view word, const Shortening& shortening) {
    std::string text = fmt::format("{}", amount);
    std::ranges::replace(text, '.', shortening.decimalMark);
    if (word.starts_with(' '))
        return text + std::string(kNoBreakSpace) + std::string(word.substr(1));
    return text + std::string(word);
}

} // namespace

std::string DisplayCoin(std::int64_t coin) {
    return DisplayCoin(coin, ZOLT::Global::Localization::LocalizationManager::Instance().CurrentLang());
}

std::string DisplayCoin(std::int64_t coin, Lang lang) {
    if (coin < 10'000)
        return std::to_string(coin);
    // The amount shown, in tenths of its unit: rounded to one decimal with halves to even, but from 100,000 to 999,999
    // cut to whole thousands.
    double unit = 1e9;
    if (coin < 1'000'000)
        unit = 1e3;
    else if (coin < 1'000'000'000)
        unit = 1e6;
    const double tenths = coin < 100'000 || coin >= 1'000'000 ? std::nearbyint(static_cast<double>(coin) / unit * 10)
                                                              : static_cast<double>(coin / 1000 * 10);
    const Shortening& shortening = ShorteningOf(lang);
    if (shortening.CountsByMyriads()) {
        // The same amount, counted by ten thousands, or from a hundred million on by hundred millions.
        const double shown = tenths * unit / 10;
        return shown < 1e8 ? Written(shown / 1e4, shortening.tenThousands, shortening)
                           : Written(shown / 1e8, shortening.hundredMillions, shortening);
    }
    const std::string_view word = unit == 1e3   ? shortening.thousands
                                  : unit == 1e6 ? shortening.millions
                                                : shortening.billions;
    return Written(tenths / 10, word, shortening);
}

std::string DisplayDecimal(double value) {
    return DisplayDecimal(value, ZOLT::Global::Localization::LocalizationManager::Instance().CurrentLang());
}

std::string DisplayDecimal(double value, Lang lang) {
    return Written(value, "", ShorteningOf(lang));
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
