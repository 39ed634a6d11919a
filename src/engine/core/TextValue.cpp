/*
 * Cuts up loosely typed text and turns JSON values into text. Trimming and splitting copy nothing,
 * so the caller's text must outlive the views they return. The number templates in the header
 * build on the trimming and on the digits given here.
 */
#include "engine/core/TextValue.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace Engine {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For text that is all blanks the search finds nothing, and npos + 1 wraps to 0, which leaves
    // an empty view.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too: "a,,b" gives "a", "" and "b", and empty text
    // gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

bool ParseBoolean(std::string_view text) {
    std::string word(Trim(text));
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (word != "true" && word != "false") {
        throw std::invalid_argument("not a boolean: \"" + std::string(text) + '"');
    }
    return word == "true";
}

std::string CompactJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string TextOf(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "True" : "False";
    }
    return value.is_null() ? "" : CompactJson(value);
}

std::string IntegerDigits(const Json& value) {
    return value.is_number_integer() ? value.dump() : "";
}

} // namespace Engine
