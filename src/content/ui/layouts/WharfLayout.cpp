/*
 * Builds the wharf's dialog: a card for browsing kinds of tourist above the shared upgrade
 * buttons. KindBrowser binds the card's picture, name, earnings and arrows to the dialog's fields,
 * so the dialog can change what the one card shows without building it again.
 */
#include "content/ui/layouts/WharfLayout.h"

#include "content/ui/Ui.h"
#include "content/ui/layouts/UpgradeLayout.h"
#include "visitors/wharves/WharfDialog.h"

namespace Content {

using namespace TWGame;

namespace {

Element KindBrowser(WharfDialog& dialog) {
    return Card(Column({.gap = 6},
                    Spotlit(Icon(dialog.touristIcon, 290).With(Icon("lock", 76).Floating(Anchor::kBottomRight, {-24, 0}).Bind(dialog.touristLock))),
                    Label(dialog.touristName, TextStyle::Heading),
                    Row({.gap = 14},
                        Label("wharf_spending", TextStyle::Small),
                        IconLabel("coin", Label(dialog.touristRarnings, TextStyle::Value)))))
        .Bind(dialog.touristBg)
        .With(
            Badge(Tone::Blue, Label(dialog.levelLabel, TextStyle::Hud)).Floating(Anchor::kTopLeft, {14, -14}),
            RoundButton(Tone::Orange, dialog.previousTouristButton, "back").Floating(Anchor::kLeft, {16, 10}),
            RoundButton(Tone::Orange, dialog.nextTouristButton, "next").Floating(Anchor::kRight, {-16, 10}));
}

} // namespace

void BuildWharfDialog(Object& root) {
    auto& dialog = root.Add<WharfDialog>();
    // The card has three looks, green for unlocked, gold for locked and grey for unknown. They are
    // handed over as skins, along with the question mark, because the layout itself does not know
    // which kind will be on show.
    dialog.unknownTouristIcon = IconSprite("question");
    dialog.unlockedTouristBg = Skins::Card(Tone::Green);
    dialog.lockedTouristBg = Skins::Card(Tone::Gold);
    dialog.unknownTouristBg = Skins::Card(Tone::Grey);
    Dialog(dialog, {.modal = false},
        Panel(dialog.bgImageRect,
            Column({.gap = 22},
                Title(dialog.title, Tone::Blue),
                KindBrowser(dialog),
                UpgradeButtons(dialog, "wharf_upgrade_hint")),
            CloseButton(dialog.closeButton))
            .Do(InPlay)
            .At(Anchor::kCenter, {0, 50}));
}

} // namespace Content
