#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

/// Sorts by a key that is worked out once for each item; equal items keep their order. (This standard library's own
/// stable_sort calls a deprecated function, which our warnings do not let pass.)
template <typename T, typename Key>
void StableSortBy(std::vector<T>& items, Key key) {
    std::vector<std::pair<std::decay_t<std::invoke_result_t<Key, const T&>>, std::size_t>> order;
    order.reserve(items.size());
    for (const T& item : items)
        order.emplace_back(std::invoke(key, item), order.size());
    std::sort(order.begin(), order.end());

    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const auto& entry : order)
        sorted.push_back(std::move(items[entry.second]));
    items = std::move(sorted);
}

} // namespace Engine
