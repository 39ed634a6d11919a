#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace TWGame {

inline constexpr std::int64_t kAnyPrice = std::numeric_limits<std::int64_t>::max();

/// The candidate with the smallest price that is within `budget`, the first of them on a tie; else null.
template <typename Item, typename PriceOf>
Item* LeastCost(const std::vector<Item*>& candidates, PriceOf priceOf, std::int64_t budget = kAnyPrice) {
    Item* cheapest = nullptr;
    for (Item* candidate : candidates) {
        const std::int64_t price = std::invoke(priceOf, *candidate);
        if (price <= budget && (!cheapest || price < std::invoke(priceOf, *cheapest)))
            cheapest = candidate;
    }
    return cheapest;
}

} // namespace TWGame
