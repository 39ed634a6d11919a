#include "content/ui/layouts/GateLayout.h"

#include "content/ui/Ui.h"
#include "content/ui/layouts/UpgradeLayout.h"
#include "economy/gates/GateDialog.h"

namespace Content {

using namespace TWGame;

namespace {

Element Figure(std::string_view icon, std::string nameKey, Ref<Text>& value, Ref<Text>& gain) {
    return Stat(icon, std::move(nameKey),
        Row({.gap = 12},
            Label(value, TextStyle::Value),
            Label(gain, TextStyle::Value).Tinted(ShadesOf(Tone::Green).dark)));
}

} // namespace

void BuildGateDialog(Object& root) {
    auto& dialog = root.Add<GateDialog>();
    Dialog(dialog, {.modal = false},
        Panel(dialog.bgImageRect,
            Column({.gap = 22},
                Title(dialog.title),
                Showcase(Icon("ticket", 170).With(Badge(Tone::Blue, Label(dialog.levelLabel, TextStyle::HudSmall)).Floating(Anchor::kBottom))),
                Card(Column({.gap = 10, .align = Align::Stretch},
                    Figure("coin", "gate_fare", dialog.visitPriceLabel, dialog.visitPriceAdditionLabel),
                    Divider(),
                    Figure("chest", "gate_capacity", dialog.coinCapacityLabel, dialog.coinCapacityAdditionLabel))),
                UpgradeButtons(dialog, "gate_upgrade_hint")),
            CloseButton(dialog.closeButton)));
}

} // namespace Content
