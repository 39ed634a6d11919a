#pragma once

#include "content/ui/Element.h"
#include "content/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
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
/// Seconds that a button which plays an ad has been in sight, drawn whole, before a press on it counts: a finger that
/// came down as the button appeared under it, meant for the park or for what stood there before, starts no ad.
inline constexpr float kAdSeenSeconds = 0.5f;
/// Takes a press on the button only once it has been in sight for `kAdSeenSeconds`, while its play mark shows.
Element SeenBeforeItsAd(const Element& button, Engine::Ref<Engine::Object>& mark);
/// The same, while a press on it plays an ad: for a button whose mark is drawn from the same state.
Element SeenBeforeItsAd(const Element& button, std::function<bool()> playsAnAd);

/// Blue, with a play mark, and pressed only once it has been seen. The game can hide the mark through `mark` when no
/// ad is needed, and the button then turns green.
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
/// Sand-coloured and as low as a fingertip allows, for links and for declining. Its caption is set as every button's.
Element LinkButton(ButtonField& field, const Caption& caption);
/// Makes anything a button: a tile, a picture.
Element Pressable(ButtonField& field, const Element& element);

} // namespace Content
