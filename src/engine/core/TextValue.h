#pragma once

#include "engine/core/Json.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Conversions for loosely typed values, such as those of a configuration that comes from outside.
namespace Engine {

std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// A decimal number with optional sign and blanks around it, or nothing when the text is none or does not fit `T`.
template <typename T>
std::optional<T> TryParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// As `TryParseNumber`, but throws.
template <typename T>
T ParseNumber(std::string_view text) {
    if (const auto number = TryParseNumber<T>(text)) {
        return *number;
    }
    throw std::invalid_argument("not a number in range: \"" + std::string(text) + '"');
}

/// "true" or "false" in any case; throws for anything else.
bool ParseBoolean(std::string_view text);

/// JSON text without blanks. Bytes that are not UTF-8 are replaced, so it never throws.
std::string CompactJson(const Json& value);

/// A string as it is, "True" or "False", nothing for null, and compact JSON for the rest.
std::string TextOf(const Json& value);

/// The decimal text of an integer; empty for any other value.
std::string IntegerDigits(const Json& value);

/// The value when it is an integer that fits `T`.
template <typename T>
std::optional<T> AsInteger(const Json& value) {
    return TryParseNumber<T>(IntegerDigits(value));
}

} // namespace Engine
