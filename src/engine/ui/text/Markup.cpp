/*
 * Turns UTF-8 text with colour tags into characters and, at the same index, their colours. At each
 * step it tries an opening tag, then a closing one, and otherwise takes a character, so whatever
 * is no valid tag shows up as text.
 */
#include "engine/ui/text/Markup.h"

#include <charconv>
#include <cstdint>

namespace Engine {
namespace {

constexpr std::string_view kOpenTag = "<color=#";
constexpr std::string_view kCloseTag = "</color>";
constexpr char32_t kReplacement = 0xFFFD;

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC2 || lead > 0xF4)
        return kReplacement;

    const int followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead byte's payload bits. E2 80 A6 has two followers, so 2 remains, then 0x80,
    // then 0x2026.
    char32_t character = lead & (0x3F >> followers);
    for (int i = 0; i < followers; ++i) {
        // The offending byte stays in the text and is read as the start of the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        character = (character << 6) | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<Color> TakeOpenTag(std::string_view& text) {
    if (!text.starts_with(kOpenTag))
        return std::nullopt;
    const char* first = text.data() + kOpenTag.size();
    const char* last = text.data() + text.size();
    std::uint32_t rgba = 0;
    const char* end = std::from_chars(first, last, rgba, 16).ptr;
    const auto digits = end - first;
    // More than eight digits overflow, but the end still moves past them all, so the count rejects
    // them too. The text is untouched until the tag has proved valid.
    if (end == last || *end != '>' || (digits != 6 && digits != 8))
        return std::nullopt;

    if (digits == 6)
        rgba = (rgba << 8) | 0xFF;
    text.remove_prefix(end + 1 - text.data());
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

MarkedText ParseMarkup(std::string_view text) {
    MarkedText result;
    std::vector<Color> open;
    while (!text.empty()) {
        if (const auto color = TakeOpenTag(text)) {
            open.push_back(*color);
        } else if (!open.empty() && text.starts_with(kCloseTag)) {
            text.remove_prefix(kCloseTag.size());
            open.pop_back();
        } else {
            result.characters.push_back(TakeCharacter(text));
            // The innermost open tag wins, and closing it brings back the one around it.
            result.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
        }
    }
    return result;
}

} // namespace Engine
