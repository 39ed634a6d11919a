/*
 * Builds the offer dialogs and registers each under the name of its component class. A builder
 * adds that component to the template's root, then describes the panel as nested elements; the
 * component's fields are passed into that description, which is how its buttons and texts get
 * bound. The two doubling offers share one builder and differ in texts, icon and tone, while the
 * last three builders make non-modal panels at the foot of the screen.
 */
#include "content/ui/layouts/OfferDialogs.h"

#include "app/i18n/I18N.h"
#include "content/ui/Ui.h"
#include "economy/boosts/BuffManager.h"
#include "engine/assets/Assets.h"
#include "hud/offers/DoubleBoostDialog.h"
#include "hud/offers/GainExtraCoinDialog.h"
#include "hud/offers/HaveNoMoneyDialog.h"
#include "hud/offers/OneTimeGainGoodsDialog.h"
#include "hud/offers/OnetimeRaiseDinosUpDialog.h"
#include "hud/offers/SteamerDialog.h"
#include "world/widgets/SelectBoxPresenter.h"

namespace Content {

using namespace TWGame;

namespace {

constexpr float kPictureSize = 200;
constexpr float kBoxSize = 84;

Element Amount(std::string_view icon, Ref<Text>& field) {
    return IconLabel(icon, Label(field, TextStyle::Amount), 68);
}

/// One ad on the way to the bonus, over the seconds that it adds.
Element WatchBox(DoubleBoostDialog& dialog, bool isLast) {
    // The last box shows both durations added together: if they were 60 and 120, it would read 180
    // and the others 60.
    const int seconds = BuffManager::kDurationEachTime + (isLast ? BuffManager::kPeriodExtraDuration : 0);
    // `isLast` is captured by value because it is a parameter, gone once this function returns its
    // element; the dialog is captured by reference and must live until the box is built.
    const Element box = Element("Box").Size(kBoxSize, kBoxSize).Backed(Skins::Flat(kWhite, Skins::kRound)).Bind(dialog.selectBoxs).Do([&dialog, isLast](Object& object) {
        // back() is this box's own presenter only because Bind has already added it to selectBoxs.
        // Run before that, it would give the previous box's presenter, or read an empty list for
        // the first box.
        SelectBoxPresenter& presenter = *dialog.selectBoxs.back();
        (isLast ? Icon("gift", 56) : Icon("clock", 48).Tinted(kWhite.WithAlpha(0.35f))).Build(object);
        // At 84 + 6 = 90 units the ring is a little larger than the box. Its Build has to come
        // before the next line, which uses the `select` that it binds.
        Icon("ring", kBoxSize + 6).Tinted(ShadesOf(Tone::Green).base).Bind(presenter.select).Build(object);
        presenter.select->fillMode = FillMode::Radial;
        Element("Mark").Size(64, 64).Backed(Skins::Flat(kWhite, Skins::kRound)).Bind(presenter.fill).With(Icon("tick", 56)).Build(object);
    });
    const Element gain = TextSize(25, Literal(I18N::TextWithArgs("boost_watch_seconds", seconds), TextStyle::Value));
    return Column({.gap = 8}, box, isLast ? gain.Tinted(Ink::kGood) : gain);
}

// Takes the base class, so either doubling dialog can be passed. The prefix "double_coins" becomes
// the text ids "double_coins_title" and "double_coins_description", so a new prefix needs both
// texts.
void BuildBoostDialog(DoubleBoostDialog& dialog, const std::string& textPrefix, std::string_view icon, Tone tone) {
    std::vector<Element> boxes;
    // Counting from 1 makes the last pass equal to kPeriod: with a period of 3 the boxes get
    // false, false, true. The grid below takes its column count from the same constant, so they
    // stay in one row.
    for (int watch = 1; watch <= BuffManager::kPeriod; ++watch)
        boxes.push_back(WatchBox(dialog, watch == BuffManager::kPeriod));
    const Element twice = Badge(Tone::Red, TextSize(44, Literal("×2", TextStyle::Hud))).At(Anchor::kBottomRight, {56, 0});
    Dialog(dialog,
        Panel(dialog.bgImageRect,
            Column({.gap = 22},
                Title(dialog.title, textPrefix + "_title", tone),
                Showcase(Icon(icon, kPictureSize).With(twice)),
                Label(textPrefix + "_description"),
                Row(Icon("clock", 56), ProgressBar(dialog.slider, dialog.sliderText, tone, 48)).Stretch(),
                Well(Grid({.gap = 10, .padding = {0, 6}, .columns = BuffManager::kPeriod}).With(boxes))
                    .With(TextSize(64, Label(dialog.bonus, TextStyle::Value)).Tinted(Ink::kGood).Floating()),
                AdButton(dialog.button, "boost_add_time")),
            CloseButton(dialog.closeButton)));
}

void BuildGainExtraCoinDialog(Object& root) {
    auto& dialog = root.Add<GainExtraCoinDialog>();
    Dialog(dialog,
        Panel(dialog.bgImageRect,
            Column({.gap = 24},
                Title(dialog.title, "extra_coins_title", Tone::Purple),
                Showcase(Icon("coin_sack", kPictureSize)),
                Amount("coin", dialog.coinLabel),
                Label("extra_coins_description"),
                AdButton(dialog.button, "claim")),
            CloseButton(dialog.closeButton)));
}

void BuildRaiseMoodsDialog(Object& root) {
    auto& dialog = root.Add<OnetimeRaiseDinosUpDialog>();
    const Element picture = Icon("dino", kPictureSize).With(Icon("heart", 76).At(Anchor::kTopRight, {66, 10}).Turned(-16), Icon("heart", 48).At(Anchor::kLeft, {-52, 0}).Turned(18));
    Dialog(dialog,
        Panel(dialog.bgImageRect,
            Column({.gap = 24},
                Title(dialog.title, "raise_moods_title", Tone::Teal),
                Showcase(picture),
                Well(Row({.gap = 28}, Icon("mood_sad", 80), Icon("arrow_right", 60), Icon("mood_happy", 80))),
                Label("raise_moods_description"),
                AdButton(dialog.button, "raise_moods_button")),
            CloseButton(dialog.closeButton)));
}

void BuildHaveNoMoneyDialog(Object& root) {
    auto& dialog = root.Add<HaveNoMoneyDialog>();
    // Hung on the ad button below through With, so its offset counts from that button; the binding
    // lets the dialog reach it.
    const Element hand = Icon("hand", 104).Floating(Anchor::kBottomRight, {56, -52}).Bind(dialog.guiderHand);
    Dialog(dialog, {.modal = false},
        AtFoot(Panel(dialog.bgImageRect,
            Column({.gap = 16},
                Title(dialog.title, "no_money_title"),
                Row({.gap = 20},
                    Icon("coin_sack", 140),
                    Column({.gap = 6}, Label("no_money_description"), Amount("coin", dialog.coinCount)).Grow())
                    .Stretch(),
                AdButton(dialog.button, "claim", dialog.adIcon).With(hand)),
            CloseButton(dialog.closeButton))));
}

void BuildOneTimeGainGoodsDialog(Object& root) {
    auto& dialog = root.Add<OneTimeGainGoodsDialog>();
    Dialog(dialog, {.modal = false},
        AtFoot(Panel(dialog.bgImageRect,
            Column({.gap = 16},
                Title(dialog.title, "collect_all_title", Tone::Gold),
                Label("collect_all_description"),
                Well(Row({.gap = 44}, Amount("coin", dialog.coinLabel), Amount("diamond", dialog.diamondLabel))),
                AdButton(dialog.button, "collect_all_button")),
            CloseButton(dialog.closeButton))
                .Do(InPlay)));
}

// There is no separate close button: "no_thanks" is what closeButton is bound to here. It shares a
// row with the ad button, so its minimum size is set to zero.
void BuildSteamerDialog(Object& root) {
    auto& dialog = root.Add<SteamerDialog>();
    Dialog(dialog, {.modal = false},
        AtFoot(Panel(dialog.bgImageRect,
            Column({.gap = 16},
                Title(dialog.title, "steamer_title", Tone::Blue),
                Label("steamer_description"),
                IconLabel("visitors", Label(dialog.npcCount, TextStyle::Amount), 88),
                Row({.gap = 16},
                    PlainButton(dialog.closeButton, "no_thanks").MinSize(0, 0),
                    AdButton(dialog.adButton, "steamer_button", dialog.adIcon))))));
}

} // namespace

void RegisterOfferDialogs(Assets& assets) {
    // A lambda is needed because BuildBoostDialog takes more than the root; it also picks the
    // concrete class, which the builder sees only as DoubleBoostDialog.
    assets.AddTemplate("DoubleCoinDialog", [](Object& root) {
        BuildBoostDialog(root.Add<DoubleCoinDialog>(), "double_coins", "coins", Tone::Orange);
    });
    assets.AddTemplate("DoubleNPCDialog", [](Object& root) {
        BuildBoostDialog(root.Add<DoubleNPCDialog>(), "double_visitors", "visitors", Tone::Green);
    });
    assets.AddTemplate("GainExtraCoinDialog", BuildGainExtraCoinDialog);
    assets.AddTemplate("OnetimeRaiseDinosUpDialog", BuildRaiseMoodsDialog);
    assets.AddTemplate("HaveNoMoneyDialog", BuildHaveNoMoneyDialog);
    assets.AddTemplate("OneTimeGainGoodsDialog", BuildOneTimeGainGoodsDialog);
    assets.AddTemplate("SteamerDialog", BuildSteamerDialog);
}

} // namespace Content
