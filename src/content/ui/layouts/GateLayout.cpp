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
    const Element ticket =
        Icon("ticket", 150).With(Badge(Tone::Blue, Label(dialog.levelLabel, TextStyle::Hud)).Floating(Anchor::kBottom));
    const Element figures = Card(Column({.gap = 10, .align = Align::Stretch},
        Figure("coin", "gate_fare", dialog.visitPriceLabel, dialog.visitPriceAdditionLabel),
        Divider(),
        Figure("chest", "gate_capacity", dialog.coinCapacityLabel, dialog.coinCapacityAdditionLabel, "+")));
    // At the foot of the screen: she opens it by standing on the gate's doorstep, and the park leans up over it, so
    // that she and where the guide points next stay in sight above it.
    Dialog(dialog, {.modal = false},
        AtFoot(Panel(dialog.bgImageRect,
            Column({.gap = 18},
                Title(dialog.title),
                Row({.gap = 16}, Showcase(ticket), figures.Grow()).Stretch(),
                UpgradeButtons(dialog, "gate_upgrade_hint")),
            CloseButton(dialog.closeButton))
                .Do(InPlay)));
}

} // namespace Content
