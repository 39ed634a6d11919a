/*
 * Holds the builders of three sample dialogs and of the list's cell, each registered as a template
 * under a key. A dialog builder adds a SampleDialog to the root, lays out widgets that fill the
 * component's Refs, and only then sets values through those Refs, so the layout has to come first.
 * The list dialog is also its list's data source and takes its cells by kCellKey. The texts and
 * amounts are fixed samples.
 */
#include "screens/Sampler.h"

#include "app/ui/BaseDialog.h"
#include "content/ui/Ui.h"
#include "engine/assets/Assets.h"

#include <array>

namespace Screens {

using namespace Content;
using namespace TWGame;

namespace {

constexpr const char* kCellKey = "SamplerCell";

// BuildCell binds these Refs when a cell is made, so GetCellView can refill a recycled cell
// without searching its children.
struct SampleCell : Component {
    Ref<ImageView> icon;
    Ref<Text> name;
    Ref<Text> price;
    Ref<Button> button;
};

// One component serves all three dialogs, and each builder binds just the Refs that its layout
// uses. The list has no slider and the offer no list, for example, so touch a Ref only in a
// builder that has bound it.
struct SampleDialog : BaseDialog, ListDataSource {
    Ref<Button> button;
    Ref<Slider> slider;
    Ref<Text> sliderText;
    Ref<RatingBarPresenter> stars;
    Ref<ImageView> ring;
    Ref<ShineEffect> shine;
    Ref<Object> pedestal;
    Ref<ListView> list;

    int GetNumberOfCells(ListView&) override { return 100; }
    float GetCellViewSize(ListView&, int) override { return 128; }

    // Cells are reused as the list scrolls, so everything that varies by row is set on each call.
    // Names and icons both repeat after six rows and so keep their pairing: row 7 has the second
    // of each.
    Object& GetCellView(ListView& scroller, int dataIndex) override {
        constexpr std::array kNames{"Triceratops <color=#35A017>+12%</color>",
                                    "Трицератопс и друзья",
                                    "三角龙的新家",
                                    "トリケラトプスのたまご",
                                    "트리케라톱스 둥지",
                                    "¡Pequeño dinosaurio!"};
        constexpr std::array kIcons{"dino", "egg", "home", "bone", "leaf", "gift"};
        auto& cell = scroller.TakeCell<SampleCell>(kCellKey);
        cell.name->SetText(kNames.at(dataIndex % kNames.size()));
        cell.icon->SetSprite(IconSprite(kIcons.at(dataIndex % kIcons.size())));
        // Prices grow with the row, from 250 in row 0 to 25000 in row 99, which tries the button
        // with three to five digits.
        cell.price->SetText(std::to_string(250 * (dataIndex + 1)));
        // Row 3 alone shows a disabled button. The others have to be enabled explicitly, or a cell
        // that had served row 3 would stay disabled in its next row.
        cell.button->SetInteractable(dataIndex != 3);
        return cell.GetObject();
    }
};

// clang-format off
void BuildCell(Object& root) {
    auto& cell = root.Add<SampleCell>();
    Card(Row({.gap = 16},
        Icon(cell.icon, 84),
        LeftAligned(TextSize(28, Label(cell.name, TextStyle::Heading))).Grow(),
        Compact(PriceButton(cell.button, "coin", cell.price)))).BuildOn(root);
}

void BuildList(Object& root) {
    auto& dialog = root.Add<SampleDialog>();
    Dialog(dialog, Panel(dialog.bgImageRect, Column({.gap = 20},
        Title(dialog.title, Tone::Green),
        Stars(dialog.stars, 64),
        ListInWell(dialog.list, 800)),
        CloseButton(dialog.closeButton)));
    dialog.SetTitle("Sunny Meadow");
    dialog.stars->SetRating(7);
    // The source has to be set before the reload, which asks it for the rows.
    dialog.list->SetDataSource(dialog);
    dialog.list->ReloadData();
}

void BuildOffer(Object& root) {
    auto& dialog = root.Add<SampleDialog>();
    Dialog(dialog, Panel(dialog.bgImageRect, Column({.gap = 24},
        Title(dialog.title),
        Showcase(Icon("coins", 190).With(
            Badge(Tone::Red, Literal("x2", TextStyle::Hud)).At(Anchor::kBottomRight, {30, 0}))),
        IconLabel("coin", Literal("12.5K", TextStyle::Amount), 72),
        Literal("Every visitor pays <color=#35A017>twice as much</color> for the next five minutes."),
        Card(Column(
            Stat("ticket", "building_gate_1", Literal("120", TextStyle::Value)),
            Divider(),
            Stat("visitor", "building_wharf_1", Literal("5 / min", TextStyle::Value)))),
        ProgressBar(dialog.slider, dialog.sliderText),
        Row({.gap = 20},
            PlainButton(dialog.button, Literal("Later", TextStyle::Button)).MinSize(200, 0),
            AdButton(dialog.button, Literal("Claim", TextStyle::Button)).Bind(dialog.shine))),
        CloseButton(dialog.closeButton)));
    dialog.SetTitle("Double Coins");
    // The bar and its text are set separately; neither is worked out from the other.
    dialog.slider->SetValue(0.6f);
    dialog.sliderText->SetText("00:06:00");
    dialog.shine->loop = true;
    dialog.shine->Play();
}

void BuildPark(Object& root) {
    auto& dialog = root.Add<SampleDialog>();
    Dialog(dialog, {.modal = false}, Column({.gap = 44},
        Row({.gap = 24},
            Pill(IconLabel("coin", Literal("1.25M", TextStyle::Hud))),
            Pill(IconLabel("diamond", Literal("340", TextStyle::Hud))),
            ProgressRing(dialog.ring, Tone::Gold, 110).With(Icon("car", 60)),
            RoundButton(Tone::Teal, dialog.button, "gear")),
        Literal("New dinosaur!", TextStyle::Banner),
        Ribbon(Literal("トリケラトプス", TextStyle::Title), Tone::Purple),
        ModelStage(dialog.pedestal, 500, 250),
        Literal("Соберите монеты у ворот\n在大门收集金币", TextStyle::Notice).MaxWidth(600),
        Row({.gap = 40}, Bubble(Icon("mood_sad")), Spinner()))
        .At(Anchor::kTop, {0, -40}));
    // The billboard is built on a child with a place of its own in the world, outside the dialog's
    // column. From a camera at height 35.35 and z = -42.13, pitched down by 40 degrees, that place
    // lies about 21 degrees below the line of sight, in the lower half of the picture.
    Billboard(Bubble(Column({.gap = 6},
        Literal("Ice Cream Cart", TextStyle::Value),
        Row(Icon("coin", 44), ProgressBar(dialog.slider, dialog.sliderText, Tone::Gold, 36)).Stretch())))
        .Build(root.AddChild("Building", {0, 0, -22.5f}));
    dialog.slider->SetValue(0.4f);
    dialog.sliderText->SetText("860");
    dialog.ring->SetFillAmount(0.7f);
    // The pedestal carries the enlargement and the turn, so the model put under it needs no
    // transform of its own.
    dialog.pedestal->SetLocalScale(60).SetLocalEuler({0, 130, 0});
    Instantiate("Dinos/triceratops", dialog.pedestal.Get());
}
// clang-format on

} // namespace

void RegisterSamplers(Assets& assets) {
    // The cell's template has to be known before "Sampler/List" is instantiated, since BuildList
    // reloads its list at once.
    assets.AddTemplate(kCellKey, BuildCell);
    assets.AddTemplate("Sampler/List", BuildList);
    assets.AddTemplate("Sampler/Offer", BuildOffer);
    assets.AddTemplate("Sampler/Park", BuildPark);
}

} // namespace Screens
