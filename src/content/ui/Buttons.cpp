#include "content/ui/Buttons.h"

#include "content/ui/Containers.h"
#include "content/ui/Displays.h"
#include "content/ui/Labels.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float kHeight = 104;
constexpr float kMinWidth = 280;
constexpr float kCompactScale = 0.78f;
constexpr float kCompactMinWidth = 150;

Element WithPlayMark(ButtonField& field, const Caption& caption, const Element& mark) {
    return ToneButton(Tone::Blue, field, Row({.gap = 16}, mark, caption));
}

} // namespace

Caption::Caption(const char* key) : Element(Label(key, TextStyle::Button)) {}

Caption::Caption(Ref<Text>& field) : Element(Label(field, TextStyle::Button)) {}

Element Pressable(ButtonField& field, const Element& element) {
    return element.Bind(field);
}

Element ToneButton(Tone tone, ButtonField& field, const Caption& caption) {
    const Element face = Row({.padding = {30, 8, 30, 17}}, caption).Named("Button").Backed(Skins::Button(tone));
    return Pressable(field, face.Height(kHeight).MinSize(kMinWidth, 0)).Do([tone](Object& object) {
        for (Text* text : object.GetAllInChildren<Text>())
            text->EditFormat().outline = ShadesOf(tone).deep;
    });
}

Element AcceptButton(ButtonField& field, const Caption& caption) {
    return ToneButton(Tone::Green, field, caption);
}

Element PlainButton(ButtonField& field, const Caption& caption) {
    return ToneButton(Tone::Sand, field, caption);
}

Element AdButton(ButtonField& field, const Caption& caption) {
    return WithPlayMark(field, caption, Icon("ad", 58));
}

Element AdButton(ButtonField& field, const Caption& caption, Ref<Object>& mark) {
    return WithPlayMark(field, caption, Icon("ad", 58).Bind(mark));
}

Element PriceButton(ButtonField& field, std::string_view currencyIcon, Ref<Text>& price) {
    return ToneButton(Tone::Gold, field, Row({.gap = 10}, Icon(currencyIcon, 56), Caption(price)));
}

Element Compact(const Element& button) {
    return button.Height(Button::kMinTouchSize).MinSize(kCompactMinWidth, 0).Do([](Object& object) {
        object.Require<LayoutGroup>().EditSettings().padding = {18, 5, 18, 14};
        for (Text* text : object.GetAllInChildren<Text>())
            text->EditFormat().size *= kCompactScale;
        for (ImageView* icon : object.GetAllInChildren<ImageView>()) {
            const Vec2 size = icon->GetWidget().GetPlacement().size;
            if (size.x != kFit && size.y != kFit)
                icon->GetWidget().SetSize(size * kCompactScale);
        }
    });
}

Element RoundButton(Tone tone, ButtonField& field, std::string_view icon, float size) {
    Skin skin = Skins::Button(tone, Skins::kRound);
    skin.lipHeight = 7;
    skin.gloss = 0;
    const Element mark = Icon(icon, size * 0.6f).At(Anchor::kCenter, {0, skin.lipHeight / 2});
    return Pressable(field, Element("Button").Size(size, size + skin.lipHeight).Backed(skin).With(mark));
}

Element CloseButton(ButtonField& field) {
    return RoundButton(Tone::Red, field, "close").Named("Close").Floating(Anchor::kTopRight, {30, 32});
}

Element LinkButton(ButtonField& field, const Element& label) {
    return Pressable(field, Stack({.padding = {12, 0}}, label).Named("Link").MinSize(0, Button::kMinTouchSize));
}

} // namespace Content
