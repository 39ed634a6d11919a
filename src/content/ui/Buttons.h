#pragma once

#include "content/ui/Element.h"
#include "content/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string_view>

// Fat buttons with a darker lip. Each is as wide as its caption needs and its surroundings allow.
namespace Content {

using ButtonField = Engine::Ref<Engine::Button>;

/// What a button says: a text id, a text field that the game fills in, or any element.
struct Caption : Element {
    Caption(const char* key);
    Caption(Engine::Ref<Engine::Text>& field);
    Caption(Element element) : Element(std::move(element)) {}
};

Element ToneButton(Tone tone, ButtonField& field, const Caption& caption);
/// Green: the thing to do.
Element AcceptButton(ButtonField& field, const Caption& caption);
/// Sand-coloured: the other thing.
Element PlainButton(ButtonField& field, const Caption& caption);
/// Blue, with a play mark. The game can hide the mark through `mark` when no ad is needed, and the button then turns
/// green.
Element AdButton(ButtonField& field, const Caption& caption);
Element AdButton(ButtonField& field, const Caption& caption, Engine::Ref<Engine::Object>& mark);
/// Gold, with the icon of a currency and a price.
Element PriceButton(ButtonField& field, std::string_view currencyIcon, Engine::Ref<Engine::Text>& price);
/// Any of the above, made to fit a list cell or a card.
Element Compact(const Element& button);

/// A disc's dark rim reads as its edge: inside it the face is a fingertip wide, with a little to spare for the soft
/// pixels of the rim's inner edge.
inline constexpr float kRoundButtonSize = 96;

/// A disc with an icon.
Element RoundButton(Tone tone, ButtonField& field, std::string_view icon, float size = kRoundButtonSize);
/// Red and round, on the top right corner of its panel.
Element CloseButton(ButtonField& field);
/// Sand-coloured and as low as a fingertip allows, for links and for declining.
Element LinkButton(ButtonField& field, const Element& label);
/// Makes anything a button: a tile, a picture.
Element Pressable(ButtonField& field, const Element& element);

} // namespace Content
