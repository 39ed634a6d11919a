/*
 * Lays out the upgrade choices and the top-level notice in one column. Each is bound to its own
 * group, so the dialog can show one and hide the other as the level changes.
 */
#include "content/ui/layouts/UpgradeLayout.h"

#include "content/ui/Ui.h"
#include "economy/facilities/UpgradeDialog.h"

namespace Content {

Element UpgradeButtons(TWGame::UpgradeDialog& dialog, std::string hintKey) {
    return Column(
        Column({.gap = 12},
            Label(std::move(hintKey), TextStyle::Small),
            Row({.gap = 20},
                PriceButton(dialog.levelUpButton, "diamond", dialog.levelUpPrice),
                AdButton(dialog.levelUpADButton, dialog.levelUpADButtonText)))
            .Bind(dialog.levelUpButtonGroup),
        IconLabel("star", Label("upgrade_max_level", TextStyle::Heading), 60).Bind(dialog.maxLevelButtonGroup));
}

} // namespace Content
