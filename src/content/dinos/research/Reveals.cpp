/*
 * Builds the two dialogs that present a newcomer, a dinosaur or a visitor, on a pedestal amid rays
 * and confetti. Each builder adds its dialog and a RewardPresenter to the same object, links the
 * two, and passes its own texts and buttons to BuildReveal, which lays out what they share. The
 * link has to be made first, because BuildReveal reads the presenter through the dialog.
 */
#include "content/dinos/research/Research.h"

#include "app/Layers.h"
#include "app/ui/widgets/RewardPresenter.h"
#include "content/kit/Palette.h"
#include "content/particles/Particles.h"
#include "content/ui/Ui.h"
#include "dinos/reveal/NewDinoDialog.h"
#include "dinos/reveal/NewNPCDialog.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/assets/Assets.h"
#include "engine/ui/ModelView.h"
#include "hud/rewards/DinoPedestalPresenter.h"

namespace Content {

using namespace TWGame;

namespace {

constexpr float kStageFloor = -150; // from the middle of the screen
constexpr float kDinosaurZoom = 2.25f;
constexpr float kPedestalZoom = 1.8f; // whatever stands on it
constexpr float kVisitorZoom = 1.65f;
constexpr float kBurstHeight = 30;

// The step that fills the stage runs when the element is built, after this function has returned,
// so `fill` is captured by value. The ModelView is already in place by then.
Element Stage(float height, const Element::Step& fill) {
    return Element("Stage").At(Anchor::kCenter, {0, height}).Do([fill](Object& stage) {
        stage.SetLayer(Layers::kUI).Add<ModelView>();
        fill(stage);
    });
}

/// On a stage of its own, so that it bursts out behind the model instead of hiding it.
Element Burst(RevealDialog& dialog) {
    // The confetti hangs under the burst's own object, so the dialog needs to hold just the one
    // effect.
    return Stage(kBurstHeight, [&dialog](Object& stage) {
        dialog.particle = AddParticles(stage, "Burst", Particles::Reveal);
        AddParticles(dialog.particle->GetObject(), "Confetti", Particles::Confetti);
    });
}

Element Pedestal(RevealDialog& dialog, float zoom) {
    return Stage(kStageFloor, [&dialog, zoom](Object& stage) {
        Object& pedestal = stage.SetLocalScale(zoom).AddChild("Pedestal");
        dialog.pedestal = pedestal.Add<DinoPedestalPresenter>();
        // The stage is already scaled by `zoom`, which the division takes out again: for a
        // dinosaur 1.8 / 2.25 = 0.8, and 0.8 on a stage of 2.25 is 1.8. The pedestal thus has the
        // same size in both dialogs.
        Instantiate("Props/Pedestal", &pedestal).SetLocalEuler(DinoPedestalPresenter::kUprightEuler).SetLocalScale(kPedestalZoom / zoom);
    });
}

/// What both reveals show, with `below` under the pedestal.
void BuildReveal(RevealDialog& dialog, std::string newsKey, Tone tone, float zoom, const Element& below) {
    // Dereferenced at once, so the caller must have set `rewardPresenter`. Its `icon` is bound
    // below to the line of news, a text and not a picture.
    RewardPresenter& reward = *dialog.rewardPresenter;
    Dialog(dialog, {.modal = false, .sortOrder = SortOrder::kPopup},
        Backdrop().Bind(dialog.bgImage),
        Night(),
        Stack(Icon("light_rays", 1150), Icon("glow", 820).Tinted(Palette::Cream.WithAlpha(0.85f)))
            .At(Anchor::kCenter, {0, 60})
            .Bind(reward.light),
        Burst(dialog),
        Pedestal(dialog, zoom),
        Ribbon(Label(dialog.title, TextStyle::Title), tone)
            .Width(560)
            .At(Anchor::kCenter, {0, 465})
            .Bind(dialog.banner),
        Label(std::move(newsKey), TextStyle::Banner)
            .Tinted(Ink::kGold)
            .MaxWidth(680)
            .At(Anchor::kCenter, {0, 575})
            .Bind(reward.icon),
        below);
}

// Binds the number to `count`, so two buttons need two different references; with a shared one,
// the later button would take over the first one's text.
Element ClaimDiamonds(Ref<Text>& count) {
    return Row({.gap = 10}, Caption("claim"), Icon("diamond", 56), Caption(count));
}

void BuildNewDinoDialog(Object& root) {
    auto& dialog = root.Add<NewDinoDialog>();
    auto& reward = root.Add<RewardPresenter>();
    dialog.rewardPresenter = reward;
    const Element adClaim = AdButton(dialog.dinoRewardButton, ClaimDiamonds(dialog.dinoRewardButtonText));
    // The plain claim is the dialog's close button: there is no other way out among these
    // elements, and taking the single reward also closes.
    const Element tripled = Badge(Tone::Red, Literal("×3", TextStyle::HudSmall)).Floating(Anchor::kTopRight, {22, 20});
    // As large as the claim above it, so that its words are too; the play mark and the x3 tell the two apart.
    const Element plainClaim = AcceptButton(dialog.closeButton, ClaimDiamonds(dialog.diamondCount));
    // Places inside are measured from this point, 460 below the middle: the tip ends up at -345,
    // the ad claim at -460 and the plain claim at -592.
    const Element rewards = Element("Rewards").At(Anchor::kCenter, {0, -460}).With({
        Label("new_dino_tip", TextStyle::Notice).MaxWidth(680).At(Anchor::kCenter, {0, 115}).Bind(reward.tip),
        adClaim.Named("AdClaim").With(tripled).Bind(reward.adButton),
        plainClaim.Named("Close").At(Anchor::kCenter, {0, -132}),
    });
    BuildReveal(dialog, "new_dino_title", Tone::Orange, kDinosaurZoom, rewards);
}

// Offers no claim, so `adButton` of the RewardPresenter is left unbound here, and the welcome
// button serves as the close button.
void BuildNewNPCDialog(Object& root) {
    auto& dialog = root.Add<NewNPCDialog>();
    auto& reward = root.Add<RewardPresenter>();
    dialog.rewardPresenter = reward;
    BuildReveal(dialog, "new_visitor_title", Tone::Teal, kVisitorZoom,
        Column({.gap = 30},
            Label("new_visitor_tip", TextStyle::Notice).MaxWidth(640).Bind(reward.tip),
            AcceptButton(dialog.closeButton, "new_visitor_welcome").Named("Close"))
            .At(Anchor::kCenter, {0, -440}));
}

} // namespace

void RegisterReveals(Assets& assets) {
    assets.AddTemplate("NewDinoDialog", BuildNewDinoDialog);
    assets.AddTemplate("NewNPCDialog", BuildNewNPCDialog);
}

} // namespace Content
