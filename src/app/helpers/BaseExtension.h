#pragma once

#include "app/Prelude.h"
#include "engine/core/Random.h"

#include <string_view>
#include <utility>
#include <vector>

/// What the game does to texts and lists that the standard library has no word for.
namespace ZOLT::Utility::BaseExtension {

/// The text without the suffix, unless the suffix is all there is.
constexpr std::string_view TrimEndStr(std::string_view text, std::string_view suffix) {
    return suffix.size() < text.size() && text.ends_with(suffix) ? text.substr(0, text.size() - suffix.size()) : text;
}

template <typename T>
std::vector<T> Shuffled(std::vector<T> items) {
    std::vector<T> shuffled;
    while (!items.empty()) {
        const auto picked = items.begin() + Service<Random>().Range(0, static_cast<int>(items.size()));
        shuffled.push_back(std::move(*picked));
        items.erase(picked);
    }
    return shuffled;
}

} // namespace ZOLT::Utility::BaseExtension
