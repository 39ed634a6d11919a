/*
 * Shortens a widget's text by asking the widget how many characters it can show and cutting the
 * string to match. Spaces become no-break spaces before that question, because they change where
 * lines wrap and so how much fits.
 */
#include "app/i18n/TextExtensions.h"

#include "engine/core/TextValue.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Markup.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string_view>

namespace TWGame::TextExtensions {
namespace {

constexpr int kCharactersGivenUp = 2; // to make room for the ellipsis

/// Colour tags aside.
int CharacterCount(std::string_view text) {
    return static_cast<int>(Engine::ParseMarkup(text).characters.size());
}

/// Cut from the end, which can leave neither half a character nor half a tag.
std::string FirstCharacters(std::string_view text, int count) {
    while (CharacterCount(text) > count)
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace

void SetTextWithEllipsis(Engine::Text* textComponent, std::string value) {
    if (!textComponent)
        return;
    textComponent->SetText(std::move(value));
    DoEllipsisIfNeed(textComponent);
}

void DoEllipsisIfNeed(Engine::Text* textComponent) {
    if (!textComponent)
        return;
    // Kept from before the spaces are replaced, so that a widget too small for an ellipsis gets
    // its own text back.
    std::string original = textComponent->GetText();
    DoReplaceSpaceIfNeed(textComponent);

    const int visible = textComponent->VisibleCharacters();
    if (visible >= CharacterCount(original))
        return;
    // With 10 characters and 6 visible, 4 are kept and "…" follows. With exactly 2 visible, only
    // "…" remains.
    if (visible < kCharactersGivenUp)
        textComponent->SetText(std::move(original));
    else
        textComponent->SetText(FirstCharacters(textComponent->GetText(), visible - kCharactersGivenUp) + "…");
}

void DoReplaceSpaceIfNeed(Engine::Text* textComponent) {
    if (textComponent)
        textComponent->SetText(fmt::to_string(fmt::join(Engine::Split(textComponent->GetText(), ' '), "\u00A0")));
}

} // namespace TWGame::TextExtensions
