#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A text with its colour tags taken out: the characters, and for each the colour that a tag gave it.
struct MarkedText {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;
};

/// Reads UTF-8 with nestable `<color=#RRGGBB>` ... `</color>` tags (an alpha pair may follow the blue one). Anything
/// else in angle brackets is ordinary text, and bytes that are not UTF-8 become the replacement character.
MarkedText ParseMarkup(std::string_view text);

} // namespace Engine
