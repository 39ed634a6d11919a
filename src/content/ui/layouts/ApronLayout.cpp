/*
 * Lays out the panel that shows a tourist, a helicopter line and a button that invites by way of
 * an ad. The ApronDialog is added first, since the elements bind to its fields.
 */
#include "content/ui/layouts/ApronLayout.h"

#include "content/ui/Ui.h"
#include "visitors/landing/ApronDialog.h"

namespace Content {

using namespace TWGame;

void BuildApronDialog(Object& root) {
    auto& dialog = root.Add<ApronDialog>();
    // The dialog holds both skins, and the card below is bound as touristBg, the box they are
    // meant for.
    dialog.normalTouristBg = Skins::Card(Tone::Gold);
    dialog.limitedTouristBg = Skins::Card(Tone::Grey);
    // Both halves are needed: without modal the park around stays open, and InPlay lets presses on
    // the plate through.
    Dialog(dialog, {.modal = false},
        Panel(dialog.bgImageRect,
            Column({.gap = 22},
                Title(dialog.title, Tone::Purple),
                Card(Column({.gap = 6},
                         Spotlit(Icon(dialog.touristIcon, 290)),
                         Label(dialog.touristName, TextStyle::Heading),
                         Row({.gap = 14},
                             Label("landing_tips", TextStyle::Small),
                             IconLabel("diamond", Label(dialog.touristRarnings, TextStyle::Value)))))
                    .Bind(dialog.touristBg),
                IconLabel("helicopter", Label(dialog.helicopterLabel, TextStyle::Value), 64),
                AdButton(dialog.inviteButton, "landing_invite")),
            CloseButton(dialog.closeButton))
            .Do(InPlay)
            .At(Anchor::kCenter, {0, 50}));
}

} // namespace Content
