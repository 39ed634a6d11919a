#include "content/ui/layouts/AdScreens.h"

#include "ads/DebugADDialog.h"
#include "content/ui/Ui.h"
#include "engine/assets/Assets.h"
#include "platform/local/AdCard.h"

namespace Content {

using namespace TWGame;

namespace {

void BuildAdCard(Object& root) {
    auto& card = root.Add<Platform::AdCard>();
    ScreenLayer(SortOrder::kCover)
        .With(Stack().Backed(Skins::Flat(ShadesOf(Tone::Blue).base)).Fill().Solid(),
            Column({.gap = 44},
                Icon("logo", 560),
                Label("ad_placeholder_title", TextStyle::Banner),
                Label("ad_placeholder_text", TextStyle::Notice),
                Stack(ProgressRing(card.countRing, Tone::Gold, 170), Label(card.countText, TextStyle::Banner)))
                .Width(620),
            RoundButton(Tone::Red, card.closeButton, "close").Named("CloseAd").At(Anchor::kTopRight, {-28, -28}))
        .Build(root);
}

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
