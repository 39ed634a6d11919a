/*
 * Turns a text style into an element that carries a Text. The colour and format are worked out
 * when the label is described, and a step given to Do adds the Text and applies them once there is
 * an object. The functions that change a label add a further step that edits the same format, so
 * they have to wrap an element whose earlier steps add the Text.
 */
#include "content/ui/Labels.h"

#include "app/i18n/LocalizedText.h"
#include "app/ui/widgets/MarqueeForText.h"
#include "content/ui/Containers.h"
#include "content/ui/Theme.h"

namespace Content {

using namespace Engine;

namespace {

struct Look {
    Color color;
    TextFormat format;
};

// The outlined styles share this weight, outline and drop, so a change here reaches buttons,
// ribbons and the HUD alike. GoldAmount starts from it too, but keeps only its drop.
Look Outlined(float size, int maxLines, Color color = kWhite) {
    return {color,
            {.size = size,
             .maxLines = maxLines,
             .weight = 0.026f,
             .outline = Ink::kOutline,
             .outlineWidth = 0.105f,
             .drop = 0.06f}};
}

/// Fatter letters in a thinner outline: at this size the usual ones run together into a dark blot.
Look GoldAmount() {
    Look look = Outlined(58, 1, Ink::kGold);
    look.format.weight = 0.036f;
    look.format.outline = Ink::kBrown;
    look.format.outlineWidth = 0.088f;
    return look;
}

Look LookOf(TextStyle style) {
    switch (style) {
    case TextStyle::Body:
        break;
    case TextStyle::Small:
        return {Ink::kFaint, {.size = 25, .minScale = 0.7f}};
    case TextStyle::Heading:
        return {Ink::kBrown, {.size = 34, .maxLines = 2, .weight = 0.03f}};
    case TextStyle::Value:
        return {Ink::kBrown, {.size = 32, .maxLines = 1, .weight = 0.03f}};
    case TextStyle::Amount:
        return GoldAmount();
    case TextStyle::Button:
        return Outlined(36, 2);
    case TextStyle::Title:
        return Outlined(44, 2);
    case TextStyle::Hud:
        return Outlined(32, 1);
    case TextStyle::HudSmall:
        return Outlined(24, 1);
    case TextStyle::Notice:
        return Outlined(34, 0);
    case TextStyle::Banner:
        return Outlined(68, 1);
    }
    // Body leaves the switch by its break and ends here, as would a value outside the enum, so
    // each path returns a look.
    return {Ink::kBrown, {.size = 29, .minScale = 0.6f}};
}

// Require needs a Text on the object by the time this step runs.
Element Formatted(const Element& label, std::function<void(TextFormat&)> change) {
    return label.Do([change = std::move(change)](Object& object) { change(object.Require<Text>().EditFormat()); });
}

} // namespace

Element Literal(std::string text, TextStyle style) {
    return Element("Label").Do([text = std::move(text), look = LookOf(style)](Object& object) {
        Text& label = object.Add<Text>();
        label.color = look.color;
        label.EditFormat() = look.format;
        label.SetText(text);
    });
}

Element Label(Ref<Text>& field, TextStyle style) {
    return Literal("", style).Bind(field);
}

// The Text starts empty; the LocalizedText placed beside it holds the id.
Element Label(std::string key, TextStyle style) {
    return Literal("", style).Do([key = std::move(key)](Object& object) { object.Add<TWGame::LocalizedText>(key); });
}

Element LeftAligned(const Element& label) {
    return Formatted(label, [](TextFormat& format) { format.align = Align::Start; });
}

Element TextSize(float size, const Element& label) {
    return Formatted(label, [size](TextFormat& format) { format.size = size; });
}

// A minimum scale of 1 forbids shrinking, and one line forbids wrapping, so a long text runs past
// the width, where the clipped box around it cuts it off.
Element Marquee(Ref<Text>& field, TextStyle style, float width) {
    const Element line = Formatted(LeftAligned(Label(field, style)), [](TextFormat& format) {
        format.maxLines = 1;
        format.minScale = 1;
    });
    // The field is captured by reference because it is bound only while the line is built: a copy
    // taken here would miss that. It therefore has to outlive the building.
    return Stack({.padding = 4}, line.Fill()).Named("Marquee").Width(width).Clipped().Do([&field](Object& object) {
        auto& marquee = object.Add<TWGame::MarqueeForText>();
        marquee.text = field;
        marquee.autoStart = true;
    });
}

} // namespace Content
