#pragma once

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The texts that the player reads, by their ids in the string tables.
namespace TWGame::I18N {

std::string Text(std::string_view key);
std::string Text(std::string_view key, std::string_view resultIfMissing);
/// Nothing for a missing key.
std::optional<std::string> OptionalText(std::string_view key);

std::string FillText(std::string_view key, std::span<const std::string> args);

/// The text with its placeholders filled by texts or numbers, in order.
template <typename... Args>
std::string TextWithArgs(std::string_view key, const Args&... args) {
    const std::string texts[] = {fmt::to_string(args)...};
    return FillText(key, texts);
}

} // namespace TWGame::I18N
