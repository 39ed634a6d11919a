/*
 * Builds the costume shop's dialog and billboard bubble and registers them with the costumed
 * avatar. RegisterCosplay hands over builder functions, for the assets and for buildings of the
 * Working type to call. BuildCosplayDialog adds a CosplayDialog first, then passes its fields into
 * the element functions, which tie each control, text and picture to it; what the dialog changes
 * later is what the player sees. Two cards share one layout, and a strip for the time in costume
 * belongs to the same dialog.
 */
#include "content/cosplay/Cosplay.h"

#include "app/helpers/TwHelper.h"
#include "content/cosplay/CostumedAvatar.h"
#include "content/facilities/Billboards.h"
#include "content/ui/Ui.h"
#include "content/world/ParkHooks.h"
#include "engine/assets/Assets.h"
#include "engine/render/ModelIcon.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/cosplay/CosplayBillboardPresenter.h"
#include "visitors/cosplay/CosplayBuildingPresenter.h"
#include "visitors/cosplay/CosplayDialog.h"

namespace Content {

using namespace TWGame;

namespace {

constexpr float kCardWidth = 284;
constexpr float kPortraitSize = 220;
constexpr IconView kPortraitView{.size = 256, .yaw = 208, .pitch = 8};

// The size affects only the element. The icon is made with the same view at each use, 256 pixels a
// side, and is scaled down to 220 on a card and 88 on the strip.
Element Portrait(std::string model, float size) {
    return Element("Portrait").Size(size, size).Do([model = std::move(model)](Object& object) {
        object.Add<ImageView>().SetSprite(MakeModelIcon(model, kPortraitView));
    });
}

Element Term(std::string_view icon, std::string text) {
    return IconLabel(icon, TextSize(26, Literal(std::move(text), TextStyle::Value)), 38);
}

// Pay and time are read from the terms, so a card follows a change to them by itself. The time is
// written after a fixed "0:", which suits two-digit durations below a minute: 45 reads as 0:45.
Element CostumeCard(Tone tone, const Element& picture, std::string nameKey, const CostumeTerms& terms,
    const Element& reach, const Element& button) {
    return Column({.gap = 8, .padding = {14, 14, 14, 20}},
        picture,
        TextSize(30, Label(std::move(nameKey), TextStyle::Value)),
        Row({.gap = 16},
            Term("coin", "×" + TwHelper::DisplayDecimal(terms.payRate)),
            Term("clock", fmt::format("0:{}", terms.duration))),
        IconLabel("visitors", reach, 38),
        button.Stretch())
        .Backed(Skins::Card(tone))
        .Width(kCardWidth);
}

Element SeniorChoice(CosplayDialog& dialog) {
    // The rays measure 250 against the portrait's 220, so they show around its edge.
    const Element picture = Stack(Rays(kPortraitSize + 30).Floating(), Portrait(kSeniorCostumeModel, kPortraitSize));
    return CostumeCard(Tone::Purple, picture, "cosplay_senior", kSeniorCostume,
        Label("cosplay_reach_far", TextStyle::Small),
        Compact(AdButton(dialog.SeniorButton, "cosplay_wear", dialog.adIcon)).Named("WearSenior"))
        .With(Badge(Tone::Red, Label("cosplay_free", TextStyle::Hud))
                .Floating(Anchor::kTopRight, {176, -22})
                .Turned(-10)
                .Bind(dialog.freeTag));
}

Element NormalChoice(CosplayDialog& dialog) {
    // Both labels share one place on the button. The wear caption has its own binding, so it can
    // give way to the cool-down text without moving anything.
    const Element caption = Stack(
        Label("cosplay_wear", TextStyle::Button).Bind(dialog.wearCaption),
        Label(dialog.coolDownText, TextStyle::Button));
    // A pane over the portrait, 244 wide on a card of 284, so the card's edge still shows around
    // it. It is bound apart from the button, so either can change alone.
    const Element usedUp = Column({.gap = 4, .padding = {16, 12}},
        Icon("lock", 64),
        TextSize(24, Label("cosplay_used_up", TextStyle::Notice)))
                               .Backed(Skins::Glass(24))
                               .MaxWidth(kCardWidth - 40)
                               .Floating()
                               .Bind(dialog.disableImage);
    return CostumeCard(Tone::Teal, Stack(Portrait(kCostumeModel, kPortraitSize), usedUp), "cosplay_normal",
        kNormalCostume,
        Label("cosplay_reach_near", TextStyle::Small),
        Compact(AcceptButton(dialog.normalButton, caption)).Named("WearNormal").Bind(dialog.normalButtonImage))
        .With(Badge(Tone::Teal, Label(dialog.timeLimitText, TextStyle::HudSmall)).Floating(Anchor::kTopLeft, {10, -10}))
        .Bind(dialog.normalGroup);
}

// Low and narrow, for the player is busy walking.
Element WornStrip(CosplayDialog& dialog) {
    // Both portraits are in the row, each with its own binding, so the dialog can show the one
    // that matches the suit being worn.
    return Row({.gap = 12, .padding = {12, 12, 18, 18}},
        Portrait(kSeniorCostumeModel, 88).Bind(dialog.seniorPortrait),
        Portrait(kCostumeModel, 88).Bind(dialog.normalPortrait),
        ProgressBar(dialog.progressBar, dialog.timeLeftText, Tone::Purple, 48),
        Compact(PlainButton(dialog.finishButton, "cosplay_finish")).Named("TakeOff"))
        .Backed(Skins::Glass(36))
        .Width(600)
        .At(Anchor::kBottom, {0, 190})
        .Bind(dialog.wornStrip);
}

void BuildCosplayDialog(Object& root) {
    auto& dialog = root.Add<CosplayDialog>();
    // The two looks of the normal button, green and grey, are kept on the dialog beside the image
    // that NormalChoice binds.
    dialog.normalSprite = Skins::Button(Tone::Green);
    dialog.coolDownSprite = Skins::Button(Tone::Grey);
    // Not modal, because the strip is part of this dialog and the player has to keep walking while
    // it is up. The panel and the strip are siblings, so one can be hidden without the other.
    Dialog(dialog, {.modal = false},
        Panel(dialog.bgImageRect,
            Column({.gap = 20},
                Title(dialog.title, "cosplay_title", Tone::Purple),
                Label("cosplay_description"),
                Row({.gap = 18}, NormalChoice(dialog), SeniorChoice(dialog))),
            CloseButton(dialog.closeButton))
            .Do(InPlay)
            .Width(670)
            .At(Anchor::kCenter, {0, 60}),
        WornStrip(dialog));
}

void AddCostumeShopView(const BuildingParts& building) {
    // The building must have a billboard. BuildBillboard comes before the bubble is added, since
    // that step dereferences billboard.bubbles and nothing else here sets it.
    auto& billboard = building.billboard->Add<CosplayBillboardPresenter>();
    BuildBillboard(billboard);
    billboard.cosplayAvailable = AddBobbingBubble(*billboard.bubbles, "Costume", Portrait(kSeniorCostumeModel, 84));
    building.root.Add<CosplayBuildingPresenter>().billboardPresenter = billboard;
}

} // namespace

void RegisterCosplay(Assets& assets) {
    assets.AddTemplate("CosplayDialog", BuildCosplayDialog);
    assets.AddTemplate(CharacterManager::kCostumeTemplate, BuildCostumedAvatar);
    // The view is tied to the function type, not to one model, so it is added to whichever
    // building has that function.
    ExtendBuildings(FunctionType::Working, AddCostumeShopView);
}

} // namespace Content
