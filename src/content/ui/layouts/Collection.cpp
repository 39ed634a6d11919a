/*
 * Lays out the dinosaur collection: a dialog with a scrolling list, the headings and rows of tiles
 * that go into it, and a popup about a single dinosaur. Headings and rows are templates of their
 * own, registered under names that DinoMapDialog holds. Each builder adds the game's component
 * first and then binds that component's fields to the elements, so the components can fill in the
 * content later.
 */
#include "content/ui/layouts/DinoDialogs.h"

#include "app/ui/widgets/ProgressIndicator.h"
#include "content/ui/Looping.h"
#include "content/ui/Ui.h"
#include "dinos/collection/DinoInfoDialog.h"
#include "dinos/collection/DinoMapDialog.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Tweens.h"

namespace Content {

using namespace TWGame;

namespace {

constexpr Vec2 kCardSize{186, 296};
constexpr float kCardGap = 10;
constexpr float kRaysTurnSeconds = 30;

Skin Sky(std::uint32_t top, std::uint32_t bottom, float radius) {
    return {.top = Color::Hex(top), .bottom = Color::Hex(bottom), .radius = radius};
}

// Here across is the tile's distance from the middle of the row, counted in tiles. One step is the
// card's width and the gap, 186 + 10 = 196.
void BuildTile(DinoMapRowCellView& tile, float across) {
    // Only their place in the list tells these three skins apart, so their order matters.
    tile.bgImages = {Sky(0xFFC85C, 0xFFF3C4, 20), Sky(0x7DD3FA, 0xD8F5B4, 20), Sky(0xD9CBB0, 0xEBE1CB, 20)};
    // The later children lie over the earlier ones: the glow behind the animal, the star and the
    // count on top of it.
    const Element picture = Element("Picture").Grow().Stretch().Backed(Skins::Card()).Bind(tile.bgImage).With(Icon("glow", 170).Tinted(kWhite.WithAlpha(0.6f)), Icon(tile.icon, 170), Icon("star", 44).At(Anchor::kTopLeft, {6, -6}).Bind(tile.rareMark), Badge(Tone::Orange, Label(tile.countText, TextStyle::HudSmall)).At(Anchor::kBottomRight, {-4, 4}));
    Pressable(tile.cellButton,
        Column({.gap = 0, .padding = {7, 7, 7, 8}}, picture, TextSize(21, Label(tile.nameText, TextStyle::Value)).Height(54)))
        .Size(kCardSize.x, kCardSize.y)
        .Backed(Skins::Card())
        .At(Anchor::kCenter, {across * (kCardSize.x + kCardGap), 0})
        .BuildOn(tile.GetObject());
}

void BuildRow(Object& root) {
    auto& row = root.Add<DinoMapCellView>();
    // Built on the root itself, not as a child, so that the tiles added below hang directly under
    // the row.
    Element("Row").BuildOn(root);
    for (std::size_t i = 0; i < DinoMapDialog::numberOfCellsPerRow; ++i) {
        auto& tile = root.AddChild(fmt::format("Tile{}", i + 1)).Add<DinoMapRowCellView>();
        // Centres the row for odd and even counts alike: three tiles would get -1, 0 and 1, and
        // four would get -1.5, -0.5, 0.5 and 1.5. Dividing by a float keeps the halves.
        BuildTile(tile, static_cast<float>(i) - (DinoMapDialog::numberOfCellsPerRow - 1) / 2.0f);
        row.dinoMapRowCellViews.emplace_back(tile);
    }
}

void BuildHead(Object& root) {
    auto& head = root.Add<DinoMapHeadCellView>();
    Row({.padding = {6, 0}, .justify = Align::Start}, Icon(head.icon, 48), TextSize(28, Label(head.title, TextStyle::Value)))
        .BuildOn(root);
}

void BuildDinoMapDialog(Object& root) {
    auto& dialog = root.Add<DinoMapDialog>();
    Dialog(dialog,
        Panel(dialog.bgImageRect,
            Column(Title(dialog.title, "collection_title", Tone::Green), ListInWell(dialog.scroller, 1000, 0)),
            CloseButton(dialog.closeButton).Floating(Anchor::kTopRight, {12, 32}))
            .Width(700));
}

void BuildDinoInfoDialog(Object& root) {
    auto& dialog = root.Add<DinoInfoDialog>();
    // The picture starts out on normalBg; the dialog keeps both skins and the bound bgImage to put
    // them on.
    dialog.normalBg = Sky(0x6CCBF8, 0xD8F5B4, 34);
    dialog.unlockBg = Sky(0xD9CBB0, 0xEBE1CB, 34);
    const Element rays = Rays(470).Bind(dialog.bglight).Do([](Object& object) {
        object.Add<ProgressIndicator>().duration = kRaysTurnSeconds;
    });
    // The figure seems to breathe: it grows to 1.03 of its size and back without end. Looping sets
    // its scale back when the dialog is hidden, so it does not reopen in mid-breath.
    const Element figure = Looping(Icon(dialog.dinoIcon, 440), [](Object& object) {
        return Tweens::Scale(object, 1.03f, 1.4f).Eased(Ease::InOutSine).Yoyo(kForever);
    });
    // The home and settle buttons have the same icon, so only the caption tells them apart.
    const auto way = [](ButtonField& field, std::string_view icon, const char* key) {
        return AcceptButton(field, IconLabel(icon, Caption(key), 60));
    };
    // At kPopup, 200, it lies over the collection dialog, which keeps the default 100. All three
    // buttons and the notice are built into the column, each bound to a field through which the
    // dialog reaches it.
    Dialog(dialog, {.sortOrder = SortOrder::kPopup},
        Panel(dialog.bgImageRect,
            Column({.gap = 24},
                Title(dialog.title),
                Element("Picture").Height(470).Stretch().Backed(dialog.normalBg).Bind(dialog.bgImage).With(rays, figure),
                way(dialog.goHomeButton, "home", "collection_go_home").Named("GoHome"),
                way(dialog.settleButton, "home", "collection_settle").Named("FindNest"),
                way(dialog.goToCloneButton, "flask", "collection_go_clone").Named("GoClone"),
                Well(Row({.gap = 16}, Icon("warning", 64), Label("collection_no_nest"))).Bind(dialog.noSuitableNest)),
            CloseButton(dialog.closeButton))
            .Width(610));
}

} // namespace

void RegisterCollection(Assets& assets) {
    assets.AddTemplate("DinoMapDialog", BuildDinoMapDialog);
    assets.AddTemplate(DinoMapDialog::kHeadTemplate, BuildHead);
    assets.AddTemplate(DinoMapDialog::kRowTemplate, BuildRow);
    assets.AddTemplate("DinoInfoDialog", BuildDinoInfoDialog);
}

} // namespace Content
