#pragma once

#include "content/ui/Element.h"
#include "engine/ui/Text.h"

#include <string>

// Texts. They wrap at the room they are given and shrink when that is not enough; the styles for names and numbers
// stay on one line. `.Tinted(colour)` recolours one.
namespace Content {

enum class TextStyle {
    Body,     ///< brown, wraps
    Small,    ///< faint, wraps: hints and captions
    Heading,  ///< brown, up to two lines: a name, a section
    Value,    ///< brown, one line: a number in a card
    Amount,   ///< large, gold and outlined: what the player gains
    Button,   ///< white, outlined in the tone of its button
    Title,    ///< on a ribbon
    Hud,      ///< white and outlined, one line: over the park, a bar or a picture
    HudSmall, ///< as Hud
    Notice,   ///< as Hud, but wraps: guide texts, toasts
    Banner,   ///< huge, white and outlined: over a dimmed screen
};

/// A text that the game fills in.
Element Label(Engine::Ref<Engine::Text>& field, TextStyle style = TextStyle::Body);
/// The text with this id in the player's language.
Element Label(std::string key, TextStyle style = TextStyle::Body);
/// A text that is the same in every language, such as "×2".
Element Literal(std::string text, TextStyle style = TextStyle::Body);

/// Each changes a label.
Element LeftAligned(const Element& label);
Element TextSize(float size, const Element& label);

/// One line that scrolls by when it is too long for its width. The game starts it anew, through the MarqueeForText on
/// the same element, when it changes the text.
Element Marquee(Engine::Ref<Engine::Text>& field, TextStyle style, float width);

} // namespace Content
