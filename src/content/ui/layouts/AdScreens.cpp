/*
 * Lays out two screens about ads: a full-screen card with a poster of the game's own dinosaurs and
 * a count-down, and a plain dialog with a timer. Each builder adds its component to the root
 * first, because the elements bind to that component's fields while they are built.
 * RegisterAdScreens ties the builders to the template names by which they are asked for.
 */
#include "content/ui/layouts/AdScreens.h"

#include "ads/DebugADDialog.h"
#include "app/ui/widgets/ProgressIndicator.h"
#include "content/ui/Ui.h"
#include "engine/assets/Assets.h"
#include "engine/render/ModelIcon.h"
#include "platform/local/AdCard.h"

namespace Content {

using namespace TWGame;

namespace {

constexpr Skin kSky{.top = Color::Hex(0x2F93EC), .bottom = Color::Hex(0x4FDDCB)};
constexpr Skin kLawn{.top = Color::Hex(0x92E24A), .bottom = Color::Hex(0x6CCF3F), .radius = Skins::kRound, .lip = Color::Hex(0xF2CE86), .lipHeight = 26};
constexpr IconView kMascotView{.size = 384, .yaw = 235, .pitch = 8};

// The picture is rendered from the model when the element is built, not when it is described. Only
// the pointer to the species is captured, so the name must last until then, as a string literal
// does.
Element Mascot(const char* species, float size, Vec2 place) {
    return Element("Mascot").Size(size, size).At(Anchor::kCenter, place).Do([species](Object& object) {
        object.Add<ImageView>().SetSprite(MakeModelIcon(fmt::format("Dinos/{}", species), kMascotView));
    });
}

/// The game advertises itself where there is no one else's ad to show.
Element Poster() {
    // The rays and glow come first, then the lawn, then the animals from the largest to the
    // smallest, so that the small ones stand in front. The lawn is 190 high with its middle 170
    // below the poster's, so it reaches from 75 to 265 below and hangs 45 past the frame's lower
    // edge.
    const Element turningRays = Rays(1100).Do([](Object& object) { object.Add<ProgressIndicator>().duration = 30; });
    return Element("Poster").Size(700, 440).With(turningRays, Icon("glow", 760).At(Anchor::kCenter),
        Element("Lawn").Size(660, 190).Backed(kLawn).At(Anchor::kCenter, {0, -170}),
        Mascot("brachiosaurus", 430, {120, 30}), Mascot("tyrannosaurus", 380, {-150, -20}),
        Mascot("triceratops", 290, {70, -120}));
}

// The solid sky fills the layer and comes before the rest, which lies on it.
void BuildAdCard(Object& root) {
    auto& card = root.Add<Platform::AdCard>();
    ScreenLayer(SortOrder::kCover)
        .With(Stack().Backed(kSky).Fill().Solid(),
            Poster().At(Anchor::kCenter, {0, 10}),
            Icon("logo", 520).At(Anchor::kCenter, {0, 410}),
            Row({.gap = 24, .padding = {28, 24}},
                Stack(ProgressRing(card.countRing, Tone::Gold, 150), Label(card.countText, TextStyle::Banner)),
                Column({.gap = 4},
                    TextSize(44, Label("ad_placeholder_title", TextStyle::Hud)),
                    TextSize(26, Label("ad_placeholder_text", TextStyle::Notice)))
                    .Grow())
                .Backed(Skins::Glass(44))
                .Width(650)
                .At(Anchor::kCenter, {0, -440}),
            RoundButton(Tone::Red, card.closeButton, "close").Named("CloseAd").At(Anchor::kTopRight, {-28, -28}))
        .Build(root);
}

// With the default settings it is modal and sits at kDialog, well below the card's kCover.
void BuildDebugADDialog(Object& root) {
    auto& dialog = root.Add<DebugADDialog>();
    Dialog(dialog,
        Panel(dialog.bgImageRect,
            Column({.gap = 28},
                Title(dialog.title, "ad_placeholder_title", Tone::Blue),
                Icon("ad", 170),
                Label(dialog.timeText, TextStyle::Amount)),
            CloseButton(dialog.closeButton)));
}

} // namespace

void RegisterAdScreens(Assets& assets) {
    assets.AddTemplate(Platform::AdCard::kTemplate, BuildAdCard);
    assets.AddTemplate("Debug/DebugADDialog", BuildDebugADDialog);
}

} // namespace Content
