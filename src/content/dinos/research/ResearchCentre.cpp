/*
 * Builds the research centre's view on its building, the dialog with its cloning benches and
 * fossil list, and the pictures of the fossils. RegisterResearchCentre hands builders to the
 * assets and to the building hook. A builder adds a presenter or dialog component to an object,
 * then describes elements whose Bind calls and reference arguments fill that component's fields.
 * So the component has to exist before its elements are described, and must stay alive while they
 * are built. The looks of a bench in its four states are prepared here, but choosing between them
 * is left to WorkBenchPresenter.
 */
#include "content/dinos/research/Research.h"

#include "app/storage/StaticTable.h"
#include "content/facilities/Billboards.h"
#include "content/ui/Looping.h"
#include "content/ui/Ui.h"
#include "content/world/ParkHooks.h"
#include "dinos/research/FossilCellView.h"
#include "dinos/research/FossilDialog.h"
#include "dinos/research/FossilMetaModel.h"
#include "dinos/research/ResearchCenterBillboardPresenter.h"
#include "dinos/research/ResearchCenterDialog.h"
#include "dinos/research/ResearchCenterPresenter.h"
#include "dinos/research/WorkBenchPresenter.h"
#include "engine/assets/Assets.h"
#include "engine/render/ModelIcon.h"
#include "engine/tween/Tweens.h"

namespace Content {

using namespace TWGame;

namespace {

using BenchState = WorkBenchPresenter::State;

// Three benches of 204 with two gaps of 14 make a row 640 wide, so a change to the count or the
// width has to be weighed against the width of the panel.
constexpr int kBenchCount = 3;
constexpr float kBenchWidth = 204;
constexpr Vec2 kTankSize{172, 196};
constexpr int kTankBubbles = 6;
constexpr float kSlotWidth = 144;
// Counted from the middle to either side, so the two bubbles over the building stand 4.2 apart.
constexpr float kBubbleSpacing = 2.1f;
constexpr Color kTankRim = Color::Hex(0x5E7385);
constexpr Skin kMetal{.top = Color::Hex(0xDDE5EC),
    .bottom = Color::Hex(0xB4C0CB),
    .radius = 14,
    .lip = Color::Hex(0x7F8FA0),
    .lipHeight = 7};
constexpr IconView kFossilView{.yaw = 12, .pitch = 18};

Skin TankSkin(std::uint32_t top, std::uint32_t bottom) {
    return {.top = Color::Hex(top), .bottom = Color::Hex(bottom), .radius = 26, .edge = kTankRim, .edgeWidth = 4};
}

// At 196 wide on a tank of 172, a cap juts out 12 on either side. Its offset moves it 16 outwards,
// up at the top and down at the bottom; an end other than kTop is taken for the bottom.
Element TankCap(Vec2 end) {
    return Element("Cap").Size(kBenchWidth - 8, 34).Backed(kMetal).At(end, {0, end == Anchor::kTop ? 16 : -16});
}

// Rises to a local height of 8 and sinks back, 1.2 seconds each way. The tween owns the height of
// the element it is given, so wrap whatever must keep a place of its own.
Element Floats(const Element& element) {
    return Looping(element, [](Object& object) {
        return Tweens::LocalMoveY(object, 8, 1.2f).Eased(Ease::InOutSine).Yoyo(kForever);
    });
}

Element RisingBubbles() {
    std::vector<Element> bubbles;
    for (int i = 0; i < kTankBubbles; ++i) {
        // Out of step with each other in place, size and pace.
        const auto across = static_cast<float>(i) - (kTankBubbles - 1) / 2.0f;
        // The remainder is taken before the sum: the sizes run 9, 14, 19, 13, 18, 12, with no two
        // alike.
        const auto size = static_cast<float>(9 + i * 5 % 11);
        // Gives 1.3, 1.9, 2.5, 1.6, 2.2 and 1.3 seconds. The first and last share a pace, but they
        // rise at opposite sides of the tank.
        const float seconds = 1.3f + static_cast<float>(i * 7 % 5) * 0.3f;
        const Element bubble = Element("Bubble")
                                   .Size(size, size)
                                   .Backed(Skins::Flat(kWhite.WithAlpha(0.6f), Skins::kRound))
                                   .At(Anchor::kCenter, {across * 22, 6 - kTankSize.y / 2});
        // Climbs from 92 below the tank's middle to 90 above it, then starts again at the bottom
        // instead of turning back. The pace is captured by value, since the loop's variable is
        // gone once the tween is made.
        bubbles.push_back(Looping(bubble, [seconds](Object& object) {
            return Tweens::LocalMoveY(object, kTankSize.y / 2 - 8, seconds).Eased(Ease::InQuad).Loops(kForever);
        }));
    }
    return Element("Bubbles").With(std::move(bubbles));
}

Element Countdown(WorkBenchPresenter& bench) {
    return Stack({.padding = {12, 3}}, TextSize(26, Label(bench.countdownText, TextStyle::HudSmall)))
        .Width(148)
        .Backed(Skins::Flat(Color::Hex(0x24414F), Skins::kRound))
        .Bind(bench.countdownBg);
}

Element Tank(WorkBenchPresenter& bench) {
    // Stores a state's skins at the state's own number in `looks`, which must therefore have room
    // for the highest state, and binds its contents there. The contents of all four states are
    // built into the same tank, and nothing here hides those that don't apply.
    const auto in = [&bench](BenchState state, const Skin& tank, const Skin& plate, const Element& contents) {
        WorkBenchPresenter::Look& look = bench.looks[static_cast<std::size_t>(state)];
        look.tank = tank;
        look.plate = plate;
        return contents.Bind(look.contents);
    };
    const Skin price = Skins::Button(Tone::Gold, 24);
    const Element outline = Icon("bone", 84).Tinted(Color::Hex(0x4A90B8).WithAlpha(0.25f));
    // Smaller than the tank by its edge of 4 on each side, 164 by 188, and clipped, so that the
    // rays don't spill over the rim.
    const Element rays = Showcase(Element()).Size(kTankSize.x - 8, kTankSize.y - 8).Clipped();
    // An empty bench has nothing to press for, so nothing under it looks like a button.
    const Skin bare = Skins::Flat(kWhite.WithAlpha(0));
    const Element glint = Element("Glint").Size(12, 110).Backed(Skins::Flat(kWhite.WithAlpha(0.45f), Skins::kRound));
    // The float, glint, caps and countdown stand outside the states' contents, so they are built
    // once and shared by all the states.
    return Element("Tank").Size(kTankSize.x, kTankSize.y).Bind(bench.bgImage).With({
        in(BenchState::Locked, TankSkin(0x9AA8B5, 0x76858F), price, Icon("lock", 84)),
        in(BenchState::Unlock, TankSkin(0xEAF9FF, 0xBDE6F7), bare, outline),
        in(BenchState::Cloning, TankSkin(0x8FF2DC, 0x22B5A6), price, RisingBubbles()),
        in(BenchState::Finish, TankSkin(0xFFE98A, 0xFFAE2B), Skins::Button(Tone::Green, 24), rays),
        Floats(Element("Float").With(Icon(bench.fossillcon, 128))),
        glint.At(Anchor::kLeft, {14, 10}),
        TankCap(Anchor::kTop),
        TankCap(Anchor::kBottom),
        Countdown(bench).At(Anchor::kBottom, {0, -16}),
    });
}

// Tank and plate lie inside one button on the bench's own object, so a press on either counts as a
// press on the bench. The instruction may be 188 wide, the plate's 204 less its padding of 8 at
// each side.
void BuildBench(WorkBenchPresenter& bench) {
    const Element plate = Stack({.padding = {8, 4, 8, 12}},
        Column({.gap = 0},
            TextSize(25, Label(bench.instructionText, TextStyle::HudSmall)).MaxWidth(kBenchWidth - 16),
            Row({.gap = 4}, Icon(bench.costIcon, 36), Label(bench.costText, TextStyle::HudSmall)).Bind(bench.cost)));
    Pressable(bench.button,
        Column({.gap = 26, .padding = {0, 16, 0, 0}},
            Tank(bench),
            plate.Size(kBenchWidth, 100).Backed(Skins::Well()).Bind(bench.plate)))
        .BuildOn(bench.GetObject());
}

// The benches are made when the row is built, and join `workBenches` from left to right: index 0
// is "Bench1".
Element Benches(ResearchCenterDialog& dialog) {
    return Row({.gap = 14}).Do([&dialog](Object& row) {
        for (int i = 1; i <= kBenchCount; ++i) {
            auto& bench = row.AddChild(fmt::format("Bench{}", i)).Add<WorkBenchPresenter>();
            BuildBench(bench);
            dialog.workBenches.emplace_back(bench);
        }
    });
}

void BuildFossilRow(Object& root) {
    auto& row = root.Add<FossilCellView>();
    Element("Row").BuildOn(root);
    for (int i = 0; i < FossilCellView::kSlots; ++i) {
        auto& slot = root.AddChild(fmt::format("Slot{}", i + 1)).Add<FossilRowCellView>();
        // Centres the slots on the row, 156 from one to the next. With four slots, for example,
        // they would stand at -234, -78, 78 and 234.
        const float across = static_cast<float>(i) - (FossilCellView::kSlots - 1) / 2.0f;
        Pressable(slot.button, Element().Size(kSlotWidth, ResearchCenterDialog::CELL_HIGHT).Backed(Skins::Card()))
            .At(Anchor::kCenter, {across * (kSlotWidth + 12), 0})
            .With(Icon(slot.fossilIcon, 100).At(Anchor::kCenter, {0, 3}))
            .BuildOn(slot.GetObject());
        row.fossiRowCellViews.emplace_back(slot);
    }
}

// Hangs under the given parent as an object of its own, with the sort order of a popup; the caller
// keeps the returned reference.
FossilDialog& AddFossilDialog(Object& parent) {
    auto& dialog = parent.AddChild("FossilDialog").Add<FossilDialog>();
    Dialog(dialog, {.sortOrder = SortOrder::kPopup},
        Panel(dialog.bgImageRect,
            Column({.gap = 24},
                Title(dialog.title, "fossil", Tone::Teal),
                Showcase(Icon(dialog.fossilIcon, 240)),
                Card(Stat("clock", "cloning_time", Label(dialog.countdownText, TextStyle::Value))),
                AcceptButton(dialog.button, IconLabel("flask", Caption("cloning_start"), 60)).Named("Clone")),
            CloseButton(dialog.closeButton))
            .Width(590));
    return dialog;
}

void BuildResearchCenterDialog(Object& root) {
    auto& dialog = root.Add<ResearchCenterDialog>();
    const Element emptyTip = Row({.gap = 16}, Icon("shovel", 80),
        Label("research_no_fossils", TextStyle::Small).MaxWidth(380));
    Dialog(dialog, {.modal = false},
        AtFoot(Panel(dialog.bgImageRect,
            Column({.gap = 18},
                Title(dialog.title, "building_research_centre", Tone::Teal),
                Benches(dialog),
                Label("research_choose_fossil", TextStyle::Small),
                ListInWell(dialog.scroller, 200).With(emptyTip.Floating().Bind(dialog.emptyTip))),
            CloseButton(dialog.closeButton))
                .Do(InPlay)));
    // Added as a child of this dialog's root, so it is created together with the centre's dialog
    // and not from a template of its own.
    dialog.fossilDialog = AddFossilDialog(root);
}

// The billboard component is new, so BuildBillboard has to come first: the lines after it
// dereference `bubbles` and `revenueGroup` at once.
void AddResearchCentreView(const BuildingParts& building) {
    auto& billboard = building.billboard->Add<ResearchCenterBillboardPresenter>();
    BuildBillboard(billboard);
    billboard.geneBubble = AddIconBubble(*billboard.bubbles, "dino", kRight * kBubbleSpacing);
    billboard.fossilBubble = AddIconBubble(*billboard.bubbles, "bone", kRight * -kBubbleSpacing);

    // The two extra lines become siblings of the revenue group, which must therefore have a
    // parent.
    Object& lines = *billboard.revenueGroup->Parent();
    const auto line = [](std::string_view icon, std::string key) {
        return IconLabel(icon, TextSize(26, Label(std::move(key), TextStyle::Value)), 40);
    };
    billboard.cloneState = line("flask", "research_cloning").Build(lines);
    billboard.newDiscovery = line("dino", "research_discovery").Build(lines);
    building.root.Add<ResearchCenterPresenter>().billboardPresenter = billboard;
}

} // namespace

void RegisterResearchCentre(Assets& assets) {
    // One picture for each row of the fossil table, stored under the row's icon key. The factory
    // carries its own `model` instead of a reference to the row, so it can run after this loop has
    // ended.
    for (const auto& [id, kind] : LoadTable<FossilMetaModel>(FossilMetaModel::kTablePath))
        assets.Add<const Sprite>(kind.IconKey(), [model = kind.Model] { return MakeModelIcon(model, kFossilView); });
    assets.AddTemplate("ResearchCenterDialog", BuildResearchCenterDialog);
    assets.AddTemplate(ResearchCenterDialog::kRowTemplate, BuildFossilRow);
    ExtendBuildings(FunctionType::ResearchCenter, AddResearchCentreView);
}

} // namespace Content
