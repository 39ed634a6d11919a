/*
 * Builds the frames around a window's content: the layers behind it, the panel, its ribbon title,
 * and the trays, bubbles and billboards. BuildDialog creates the canvas at once and fills the
 * dialog's fields, while the other element makers return recipes to nest in it. InPlay works on a
 * panel that is already built. Some parts are found again by name, such as "Ribbon" and "Close",
 * so those names are part of how the pieces fit together.
 */
#include "content/ui/Frames.h"

#include "app/Layers.h"
#include "app/ui/BaseDialog.h"
#include "content/ui/Displays.h"
#include "content/ui/Labels.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float kPanelWidth = 650;
constexpr float kFootPanelWidth = 730;
constexpr float kFootPanelRise = 10;
constexpr Vec2 kFootCloseOffset{-4, 36};
constexpr float kPanelMaxHeight = 1160;
constexpr Insets kPanelPadding{40, 40, 40, 54};
constexpr Vec2 kRibbonSize{420, 100};
constexpr float kRibbonMaxWidth = 480;
constexpr float kRibbonEndSize = 104;
constexpr float kRibbonEndReach = 50;
constexpr float kTitleRise = 84; // from the top of the panel's content to the top of the ribbon
constexpr float kCameraPitch = 40;
constexpr float kBubbleTailSize = 44;
constexpr float kDimming = 0.6f;
constexpr Skin kNight{.top = Color::Hex(0x1F6FC4), .bottom = Color::Hex(0x2A1668)};

Element RibbonEnd(Vec2 side, Tone tone) {
    // The picture is used as it is on the left and mirrored on the right, where the scale across
    // is -1.
    const float outward = side == Anchor::kLeft ? -1 : 1;
    return Icon("ribbon_end", kRibbonEndSize)
        .Tinted(Lerp(ShadesOf(tone).base, ShadesOf(tone).dark, 0.55f))
        .At(side, {outward * kRibbonEndReach, -22})
        .Do([outward](Object& object) { object.SetLocalScale({-outward, 1, 1}); });
}

Element TitleOf(const Element& label, Tone tone) {
    const Element ribbon = Ribbon(label, tone).Floating(Anchor::kTop, {0, kTitleRise});
    // The ribbon floats and takes no room, so this element reserves it: of its 100 units 84 rise
    // above the content, which leaves 16, and 12 more keep what follows clear of it. That makes
    // 28.
    return Element("Title").Height(kRibbonSize.y - kTitleRise + 12).With(ribbon);
}

} // namespace

Element ScreenLayer(int sortOrder) {
    return Element("Canvas").Do([sortOrder](Object& object) { object.Add<ScreenCanvas>().sortingOrder = sortOrder; });
}

Element Backdrop() {
    // The skin is opaque and the tint's alpha dims it. Being solid, it keeps presses from what
    // lies behind a modal dialog.
    return Element("Backdrop")
        .Fill()
        .Backed(Skins::Flat(Color::Hex(0x10202E)))
        .Tinted(kWhite.WithAlpha(kDimming))
        .Solid();
}

Element Night() {
    return Element("Night").Fill().Backed(kNight).Tinted(kWhite.WithAlpha(0.8f));
}

void BuildDialog(TWGame::BaseDialog& dialog, const DialogSettings& settings, std::vector<Element> children) {
    if (settings.modal)
        children.insert(children.begin(), Backdrop());
    // The canvas and its group are bound before the children are built, so the children's steps
    // can already use those fields.
    ScreenLayer(settings.sortOrder)
        .Bind(dialog.canvas)
        .Bind(dialog.canvasGroup)
        .With(std::move(children))
        .Build(dialog.GetObject());
}

Element Panel(Ref<Object>& field, const Element& content) {
    // The width is fixed and the height follows the content up to the maximum; Fill makes the
    // content span the panel.
    return Stack({.padding = kPanelPadding}, content.Fill())
        .Named("Panel")
        .Width(kPanelWidth)
        .MaxHeight(kPanelMaxHeight)
        .Backed(Skins::Panel())
        .Solid()
        .Bind(field);
}

void InPlay(Object& panel) {
    Widget::Of(panel).catchesTouches = false;
    // The ribbon catches touches by itself, so clearing the panel's flag is not enough. A panel
    // without a ribbon is fine.
    if (Object* ribbon = panel.FindDescendant("Ribbon"))
        Widget::Of(*ribbon).catchesTouches = false;
}

Element AtFoot(const Element& panel) {
    // Runs after the panel's own steps, so the width replaces the usual 650, and a close button is
    // found if it was added before this call. Its offset goes from 30 to the right to 4 to the
    // left.
    return panel.Width(kFootPanelWidth).At(Anchor::kBottom, {0, kFootPanelRise}).Do([](Object& object) {
        // There is no room beside so wide a panel for its close button to stick out.
        if (Object* close = object.Find("Close"))
            Widget::Of(*close).SetAnchoredPosition(kFootCloseOffset);
    });
}

Element Ribbon(const Element& label, Tone tone) {
    const Element text =
        label.Fill().Do([tone](Object& object) { object.Require<Text>().EditFormat().outline = ShadesOf(tone).deep; });
    const Element band = Stack({.padding = {22, 6, 22, 15}}, text).Named("Band").Fill().Backed(Skins::Button(tone, 24));
    // A long title widens it, as far as the close button beside it allows, rather than shrink far below a short one.
    return Stack(RibbonEnd(Anchor::kLeft, tone), RibbonEnd(Anchor::kRight, tone), band)
        .Named("Ribbon")
        .Height(kRibbonSize.y)
        .MinSize(kRibbonSize.x, 0)
        .MaxWidth(kRibbonMaxWidth)
        .Solid();
}

Element Title(Ref<Text>& field, Tone tone) {
    return TitleOf(Label(field, TextStyle::Title), tone);
}

Element Title(Ref<Text>& field, std::string key, Tone tone) {
    // The label takes its text from the key, and the field is bound to that same text so that the
    // game can change it later.
    return TitleOf(Label(std::move(key), TextStyle::Title).Bind(field), tone);
}

Element Billboard(const Element& content) {
    return Stack(content).Named("Billboard").Pivot(Anchor::kBottom).Do([](Object& object) {
        object.SetLayer(TWGame::Layers::kUI).Add<WorldCanvas>().alwaysOnTop = true;
        // The tilt is set once, when it is built, and nothing here makes it follow the camera
        // afterwards.
        object.SetRotation(Euler(kCameraPitch, 0, 0));
    });
}

Element Tray(const Element& content) {
    return Stack({.padding = {64, 22, 64, 40}}, content).Named("Tray").Backed(Skins::Glass(44));
}

Element Bubble(const Element& content) {
    // The tail takes the colour of the bubble's lip, which it hangs from, and floats so that it
    // does not add to the bubble's size.
    const Element tail = Icon("bubble_tail", kBubbleTailSize)
                             .Named(kBubbleTail)
                             .Tinted(Skins::Bubble().lip)
                             .Floating(Anchor::kBottom, {0, -30});
    return Stack({.padding = {20, 12, 20, 19}}, content, tail).Named("Bubble").Backed(Skins::Bubble());
}

} // namespace Content
