#include "content/ui/layouts/GateLayout.h"

#include "content/ui/Ui.h"
#include "content/ui/layouts/UpgradeLayout.h"
#include "economy/gates/GateDialog.h"

namespace Content {

using namespace TWGame;

namespace {

constexpr float kPlusWidth = 20;

/// `sign` hangs before the gain, and is hidden with it.
Element Figure(std::string_view icon, std::string nameKey, Ref<Text>& value, Ref<Text>& gain, std::string sign = "") {
    const Color green = ShadesOf(Tone::Green).dark;
    const float signWidth = sign.empty() ? 0 : kPlusWidth;
    const Element before = Literal(std::move(sign), TextStyle::Value).Tinted(green).Floating(Anchor::kLeft, {-signWidth, 0});
    return Stat(icon, std::move(nameKey),
        Row({.gap = 12 + signWidth}, Label(value, TextStyle::Value), Label(gain, TextStyle::Value).Tinted(green).With(before)));
}

} // namespace

void BuildGateDialog(Object& root) {
    auto& dialog = root.Add<GateDialog>();
    Dialog(dialog, {.modal = false},
        Panel(dialog.bgImageRect,
            Column({.gap = 22},
                Title(dialog.title),
                Showcase(Icon("ticket", 190).With(Badge(Tone::Blue, Label(dialog.levelLabel, TextStyle::Hud)).Floating(Anchor::kBottom))),
                Card(Column({.gap = 10, .align = Align::Stretch},
                    Figure("coin", "gate_fare", dialog.visitPriceLabel, dialog.visitPriceAdditionLabel),
                    Divider(),
                    Figure("chest", "gate_capacity", dialog.coinCapacityLabel, dialog.coinCapacityAdditionLabel, "+"))),
                UpgradeButtons(dialog, "gate_upgrade_hint")),
            CloseButton(dialog.closeButton))
            .At(Anchor::kCenter, {0, 70})); // over the gate's own billboard
}

} // namespace Content
