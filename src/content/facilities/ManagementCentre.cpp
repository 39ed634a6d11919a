/*
 * Sets up the management centre: the billboard over its building, the dialog with its scrolling
 * list, and the sprites of its abilities. RegisterManagementCentre hands over builder functions,
 * and each builder adds a presenter or view first, then passes that component's fields to the
 * layout, which fills them with the widgets it makes. The list is built in cells of several rows,
 * so the row height is derived from the cell's.
 */
#include "content/facilities/ManagementCentre.h"

#include "content/facilities/Billboards.h"
#include "content/ui/Ui.h"
#include "content/world/ParkHooks.h"
#include "economy/management/AbilityCellView.h"
#include "economy/management/ManagementBillboardPresenter.h"
#include "economy/management/ManagementCenterDialog.h"
#include "economy/management/ManagementCenterPresenter.h"
#include "engine/assets/Assets.h"

namespace Content {

using namespace TWGame;

namespace {

constexpr float kRowGap = 8;
// The 2 counts the gaps between the rows of a cell, so it has to stay one less than kRows for the
// rows to fill CELL_HEIGHT exactly.
constexpr float kRowHeight = (ManagementCenterDialog::CELL_HEIGHT - 2 * kRowGap) / AbilityCellView::kRows;
constexpr float kListHeight = 650; // cuts a row, which shows that there are more

// The card is built on the row's own object, and the picture, texts, slider and buy button are
// bound to the row's fields. The level badge floats over the picture's corner and so takes no
// width from the description.
void BuildAbilityRow(AbilityRowCellView& row) {
    Row({.gap = 14, .padding = {24, 4, 10, 6}},
        Stack(Icon(row.icon, 80),
            Badge(Tone::Purple, TextSize(20, Label(row.levelText, TextStyle::HudSmall)))
                .Floating(Anchor::kBottomLeft, {-20, -6})),
        Column({.gap = 2, .align = Align::Stretch},
            LeftAligned(TextSize(24, Label(row.description, TextStyle::Heading))),
            Row({.gap = 8},
                ProgressBar(row.slider, Tone::Green, 22).Backed(Skins::Flat(Skins::Card().lip, Skins::kRound)).Width(110),
                LeftAligned(TextSize(24, Label(row.sliderText, TextStyle::Value))).Grow()))
            .Grow(),
        Compact(PriceButton(row.buyButton, "diamond", row.priceText)).Named("Buy").Width(156))
        .Backed(Skins::Card())
        .Height(kRowHeight)
        .BuildOn(row.GetObject());
}

void BuildAbilityCell(Object& root) {
    auto& cell = root.Add<AbilityCellView>();
    Column({.gap = kRowGap, .align = Align::Stretch, .justify = Align::Start}).BuildOn(root);
    // Counting from the present size fills the cell up to kRows and no further. Each new row is
    // stored in the cell before its widgets are built.
    while (cell.rows.size() < AbilityCellView::kRows)
        BuildAbilityRow(*cell.rows.emplace_back(root.AddChild("Ability").Add<AbilityRowCellView>()));
}

// The list gets kRowGap between its cells too, the same as within a cell, so that the rows look
// evenly spaced across cell borders.
void BuildManagementDialog(Object& root) {
    auto& dialog = root.Add<ManagementCenterDialog>();
    // The bottom of the screen stays free for the finger that walks away.
    Dialog(dialog, {.modal = false},
        Panel(dialog.bgImageRect,
            Column({.gap = 18},
                Title(dialog.title, "management_title", Tone::Purple),
                ListInWell(dialog.scroller, kListHeight, kRowGap)),
            CloseButton(dialog.closeButton))
            .Do(InPlay)
            .Width(670)
            .At(Anchor::kCenter, {0, 80}));
}

// The bubble hangs on the billboard's own object. Unlike a shop or a bank, this building gets no
// RoofGiant and its card no CardPlacement.
void AddManagementView(const BuildingParts& building) {
    auto& billboard = building.billboard->Add<ManagementBillboardPresenter>();
    BuildBillboard(billboard);
    billboard.upgradeable = AddUpgradeBubble(billboard.GetObject(), {0, 2.3f, 1.9f});
    building.root.Add<ManagementCenterPresenter>().billboardPresenter = billboard;
}

} // namespace

void RegisterManagementCentre(Assets& assets) {
    assets.AddTemplate("ManagementCenterDialog", BuildManagementDialog);
    assets.AddTemplate(ManagementCenterDialog::kCellTemplate, BuildAbilityCell);
    for (const std::string_view name : kAbilityNames) {
        // The lambda copies the name, as the loop variable is gone when it runs later. The copy is
        // only a view, so the characters in kAbilityNames must live on.
        assets.Add<const Sprite>(fmt::format("Icons/Management/management/{}", name),
            [name] { return IconSprite(fmt::format("Abilities/{}", name)); });
    }
    ExtendBuildings(FunctionType::ManagementCenter, AddManagementView);
}

} // namespace Content
