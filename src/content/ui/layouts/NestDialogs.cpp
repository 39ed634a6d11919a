/*
 * Builds the nest's dialog, the cell its list repeats and the star toast, and registers each
 * builder as a template. A builder adds its presenter to the root first, then describes a tree of
 * elements whose Bind calls tie widgets to that presenter's fields. Those fields can be used only
 * once the tree is built, so code that reads them stands after the build call or inside a Do
 * callback.
 */
#include "content/ui/layouts/DinoDialogs.h"

#include "content/facilities/CardPlacement.h"
#include "content/ui/Ui.h"
#include "dinos/nests/dialog/DinoInfoCellView.h"
#include "dinos/nests/dialog/DinoNestedCellViewPresenter.h"
#include "dinos/nests/dialog/DinoNestedDialog.h"
#include "dinos/nests/dialog/DinoNestedStarDialog.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Widget.h"

namespace Content {

using namespace TWGame;

namespace {

using NestList = DinoNestedCellViewPresenter;

// The avatar stands in the middle of the screen, on the doorstep: the panel, with the ribbon over its top, stays below
// her knees, and a long list scrolls.
constexpr float kPanelMaxHeight = 600;
// Also left free under the last cell, so that the list ends with the same gap.
constexpr float kCellSpacing = 10;
constexpr float kCellInset = 12; // from the sides of its block
constexpr float kSettleMinWidth = 168;
constexpr float kStarSize = 30;
constexpr float kFigureIconSize = 48;

void BuildDinoInfoCell(Object& root) {
    auto& cell = root.Add<DinoInfoCellView>();
    cell.bgImages = {Skins::Card(Tone::Gold), Skins::Card()};
    const Element card =
        Row({.gap = 14, .padding = {12, 4, 14, 10}},
            Icon(cell.Icon, 102).Bind(cell.uiShiny).With(Icon("star", 42).At(Anchor::kTopLeft, {-8, 6}).Bind(cell.rareMark)),
            Column({.gap = 2, .align = Align::Start},
                TextSize(28, Label(cell.dinoName, TextStyle::Value)),
                IconLabel("coin", TextSize(28, Label(cell.visitPrice, TextStyle::Value)), 36))
                .Grow(),
            Column({.gap = 0}, Icon(cell.emotionFace, 62), TextSize(26, Label(cell.emotion, TextStyle::Value)))
                .Width(96)
                .Bind(cell.emotionGO),
            // Full-sized, so that its caption reads as large as any other button's, in every language.
            AcceptButton(cell.settleButton, "nest_settle").MinSize(kSettleMinWidth, 0).Named("Settle"));
    // The card keeps its fixed height at the bottom of the cell, so any extra height of the root
    // is left above it. The inset makes it 24 units narrower than the root.
    Column({.padding = {kCellInset, 0}, .justify = Align::End},
        card.Height(NestList::CELL_HIGHT).Stretch().Backed(Skins::Card()).Bind(cell.bgImage))
        .BuildOn(root);
    // Only after BuildOn, as the Bind above fills this reference while building.
    cell.uiShiny->loop = true;
}

// A backdrop with its heading at the top. It holds no cells and sets no height for them: `field`
// is the handle by which the block can be sized.
Element Block(Ref<Widget>& field, std::string key) {
    const Element header = Stack({.padding = {24, 0}}, LeftAligned(TextSize(26, Label(std::move(key), TextStyle::Value))).Fill());
    return Column({.justify = Align::Start}, header.Height(NestList::HEADER_HIGHT).Stretch())
        .Backed(Skins::Well())
        .Stretch()
        .Bind(field);
}

// The blocks are built into the scroller's content, so they scroll along with it.
// `theSettlersHere`, despite its name, is bound to the panel with the egg and the empty-nest tip.
Element DinoList(NestList& list) {
    const Element blocks =
        Column({.justify = Align::Start},
            Block(list.bgSedentaryOrganisms, "nest_candidates"),
            Block(list.bgSettledCreatures, "nest_residents"),
            Well(Row({.gap = 20}, Icon("egg", 96), Label("nest_empty_tip").MaxWidth(480))).Height(180).Bind(list.theSettlersHere))
            .Bind(list.verticalLayoutGroup);
    // The callback runs after this function has returned, hence `blocks` is captured by value.
    // `list` may be a reference, being a component on the dialog's root.
    return List(list.scroller, 0, kCellSpacing).With(Element("Room").Bind(list.room)).Do([&list, blocks](Object&) {
        list.scroller->paddingBottom = kCellSpacing;
        Placement& placement = Widget::Of(blocks.Build(list.scroller->Content().GetObject())).EditPlacement();
        // Anchored to both top corners, the column takes the content's width and hangs from its
        // top edge.
        placement.anchorMin = Anchor::kTopLeft;
        placement.anchorMax = Anchor::kTopRight;
    });
}

// `value` is an element rather than a label, so that a card can hold a price with its addition
// beside it. Both figures grow, sharing the width that the stars leave.
Element Figure(std::string_view icon, std::string key, const Element& value) {
    return Card(Row({.gap = 10},
                    Icon(icon, kFigureIconSize),
                    Column({.gap = 0, .align = Align::Start}, TextSize(22, Label(std::move(key), TextStyle::Small)), value).Grow()))
        .Grow();
}

void BuildDinoNestedDialog(Object& root) {
    auto& dialog = root.Add<DinoNestedDialog>();
    // The panel's layout below is capped by the same constant; change both together.
    dialog.MaxHeight = kPanelMaxHeight;
    // Added before the layout is described, since DinoList binds its widgets to this presenter's
    // fields.
    auto& list = *(dialog.dinoNestedCellViewPresenter = root.Add<NestList>());
    const Element visitPrice =
        Row({.gap = 6},
            Label(dialog.dinoVisitPriceLabel, TextStyle::Value),
            TextSize(25, Label(dialog.constructAdditionPriceLabel, TextStyle::Value)).Tinted(Ink::kGood));
    // The pivot lies off the icon's centre, at 0.35 of its width, so the offset given below places
    // that point and not the middle. It comes after the list in the stack and starts hidden.
    const Element hand = Icon("hand", 120).Pivot({0.35f, 0.9f}).Hidden().Bind(dialog.guiderHand);
    Dialog(dialog, {.modal = false},
        AtFoot(Panel(dialog.bgImageRect,
            Column({.gap = 14},
                Title(dialog.title, Tone::Green),
                // The stars beside the figures, not over them: the room goes to the list, whose two rows then show
                // whole.
                Row({.gap = 10},
                    Card(Stars(dialog.ratingBar, kStarSize)).Named("Rating"),
                    Figure("ticket", "nest_visit_price", visitPrice),
                    Figure("coin_sack", "nest_capacity", Label(dialog.coinCapacityLabel, TextStyle::Value)))
                    .Stretch(),
                Stack(DinoList(list).Fill(), hand.Floating(Anchor::kTopRight, {10, -122})).Stretch().Grow()),
            CloseButton(dialog.closeButton))
                .MaxHeight(kPanelMaxHeight)
                .Do(InPlay)));
}

void BuildDinoNestedStarDialog(Object& root) {
    auto& dialog = root.Add<DinoNestedStarDialog>();
    // The toast rises from the middle of its frame; the frame is set where the toast then leaves the price tags in
    // sight.
    Dialog(dialog, {.modal = false, .sortOrder = SortOrder::kToast},
        Element("Frame").With(Column({.gap = 8, .padding = {44, 24, 44, 28}},
            TextSize(42, Label(dialog.title, TextStyle::Hud)).MaxWidth(580),
            Stars(dialog.ratingBar, 84))
                .Backed(Skins::Glass(44))
                .Bind(dialog.bgImageRect)));
    // The parent is "Frame" only while the toast is its direct child; a wrapper between them would
    // receive this component instead.
    auto& frame = dialog.bgImageRect->Parent()->Add<ClearOfSights>();
    frame.content = dialog.bgImageRect;
    // Taken from the dialog's own constant, so that the frame's placing and the toast's rise stay
    // in step.
    frame.lift = DinoNestedStarDialog::kRise;
}

} // namespace

// Nothing is built here, only builders are stored. The cell goes under the list's own key, so the
// two cannot drift apart.
void RegisterNestDialogs(Assets& assets) {
    assets.AddTemplate("DinoNestedDialog", BuildDinoNestedDialog);
    assets.AddTemplate(NestList::kCellTemplate, BuildDinoInfoCell);
    assets.AddTemplate("DinoNestedStarDialog", BuildDinoNestedStarDialog);
}

} // namespace Content
