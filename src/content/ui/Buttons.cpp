/*
 * Builds the recipes of the game's buttons out of rows, icons and labels. ToneButton makes the
 * shared face, binds the button's field and outlines the caption; the accept, plain, ad, price and
 * link buttons start from it and add steps of their own. Steps run in order when the element is
 * built, so a later one can replace a size or padding set earlier, or use a field filled earlier.
 * The ad buttons add a wait before a press counts, and one of them a component that repaints the
 * button as its mark comes and goes.
 */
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
/// A fingertip's worth of face, and the lip below it.
float CompactHeight() {
    return Button::kMinTouchSize + Skins::Button(Tone::Green).lipHeight;
}

Element WithPlayMark(ButtonField& field, const Caption& caption, const Element& mark) {
    return ToneButton(Tone::Blue, field, Row({.gap = 16}, mark, caption));
}

// Touches the skin and the outlines alone, so text sizes and padding that Compact has set survive
// a change of tone.
void Paint(Object& button, const std::vector<Text*>& texts, Tone tone) {
    button.Require<ImageView>().SetSkin(Skins::Button(tone));
    for (Text* text : texts)
        text->EditFormat().outline = ShadesOf(tone).deep;
}

/// Blue is for an ad: an ad button whose play mark the game hides gives without one, and turns green.
class GreenWhenFree : public Component {
public:
    Ref<Object> mark;
    std::vector<Text*> texts; ///< those of its caption, and not of what was put on it afterwards

    void LateUpdate() override {
        const bool isFree = mark && !mark->IsActiveSelf();
        // Repaints on a change, not every frame. The flag starts false to match the blue the
        // button is built with, and a mark that no longer exists counts as not free.
        if (isFree != isFree_) {
            isFree_ = isFree;
            Paint(GetObject(), texts, isFree ? Tone::Green : Tone::Blue);
        }
    }

private:
    bool isFree_ = false;
};

Element Waits(const Element& button, Ref<Object>* mark) {
    // The field is read when the button is built, not when the recipe is made: it may still be
    // empty then, and the caption's steps, which run before this one, fill it.
    return button.Do([mark](Object& object) {
        std::function<bool()> whileMarked;
        if (mark)
            whileMarked = [mark = *mark] { return mark && mark->IsActiveSelf(); };
        // Without a mark the function stays empty, so no condition goes with the wait.
        object.Require<Button>().WaitToBeSeen(kAdSeenSeconds, std::move(whileMarked));
    });
}

} // namespace

Element SeenBeforeItsAd(const Element& button, Ref<Object>& mark) {
    return Waits(button, &mark);
}

Element SeenBeforeItsAd(const Element& button, std::function<bool()> playsAnAd) {
    return button.Do([playsAnAd = std::move(playsAnAd)](Object& object) {
        object.Require<Button>().WaitToBeSeen(kAdSeenSeconds, playsAnAd);
    });
}

Caption::Caption(const char* key) : Element(Label(key, TextStyle::Button)) {}

Caption::Caption(Ref<Text>& field) : Element(Label(field, TextStyle::Button)) {}

Element Pressable(ButtonField& field, const Element& element) {
    return element.Bind(field);
}

Element ToneButton(Tone tone, ButtonField& field, const Caption& caption) {
    const Element face = Row({.padding = {30, 8, 30, 17}}, caption).Named("Button").Backed(Skins::Button(tone));
    // Comes after the caption is built, or there would be no texts to outline. Texts added by
    // later steps keep their own outline.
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
    return Waits(WithPlayMark(field, caption, Icon("ad", 58)), nullptr);
}

Element AdButton(ButtonField& field, const Caption& caption, Ref<Object>& mark) {
    // Order matters: building the caption binds the mark, then the wait copies it, and the
    // component added last finds both the mark and the caption's texts.
    return SeenBeforeItsAd(WithPlayMark(field, caption, Icon("ad", 58).Bind(mark)), mark).Do([&mark](Object& object) {
        auto& tone = object.Add<GreenWhenFree>();
        tone.mark = mark;
        tone.texts = object.GetAllInChildren<Text>();
    });
}

Element PriceButton(ButtonField& field, std::string_view currencyIcon, Ref<Text>& price) {
    return ToneButton(Tone::Gold, field, Row({.gap = 10}, Icon(currencyIcon, 56), Caption(price)));
}

Element Compact(const Element& button) {
    // These replace the height and minimum width that ToneButton set, since the last step wins.
    return button.Height(CompactHeight()).MinSize(kCompactMinWidth, 0).Do([](Object& object) {
        object.Require<LayoutGroup>().EditSettings().padding = {18, 5, 18, 14};
        for (Text* text : object.GetAllInChildren<Text>())
            text->EditFormat().size *= kCompactScale;
        for (ImageView* icon : object.GetAllInChildren<ImageView>()) {
            const Vec2 size = icon->GetWidget().GetPlacement().size;
            // Scales images with a fixed size on both axes: an ad icon of 58 becomes about 45.
            // Compacting the same button twice would shrink it twice.
            if (size.x != kFit && size.y != kFit)
                icon->GetWidget().SetSize(size * kCompactScale);
        }
    });
}

Element RoundButton(Tone tone, ButtonField& field, std::string_view icon, float size) {
    Skin skin = Skins::Button(tone, Skins::kRound);
    skin.lipHeight = 7;
    skin.gloss = 0;
    // The lip makes the button taller than wide, 96 by 103 at the default size, with an icon of
    // 57.6. Raising the icon by half the lip centres it on the face alone.
    const Element mark = Icon(icon, size * 0.6f).At(Anchor::kCenter, {0, skin.lipHeight / 2});
    return Pressable(field, Element("Button").Size(size, size + skin.lipHeight).Backed(skin).With(mark));
}

Element CloseButton(ButtonField& field) {
    // AtFoot looks this button up by the name "Close" to move it, so the two must agree.
    return RoundButton(Tone::Red, field, "close").Named("Close").Floating(Anchor::kTopRight, {30, 32});
}

Element LinkButton(ButtonField& field, const Caption& caption) {
    return ToneButton(Tone::Sand, field, caption)
        .Named("Link")
        .Height(CompactHeight())
        .MinSize(kCompactMinWidth, 0)
        .Do([](Object& object) {
            object.Require<LayoutGroup>().EditSettings().padding = {26, 5, 26, 14};
            // Two lines would not fit its face: a long name shrinks a little on one line instead.
            for (Text* text : object.GetAllInChildren<Text>())
                text->EditFormat().maxLines = 1;
        });
}

} // namespace Content
