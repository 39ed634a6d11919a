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

namespace Content {

using namespace TWGame;

namespace {

constexpr float kStageFloor = -110; // from the middle of the screen
constexpr float kStageZoom = 2;
constexpr float kStageTilt = -16;
constexpr Vec3 kBurstPlace{0, 160, -400};
constexpr float kDinosaurYaw = 235; // its outline shows best from the side
constexpr float kVisitorYaw = 195;

/// Fills the empty `mount` of a model stage with the pedestal and the burst.
void AddPedestal(RevealDialog& dialog, Object& mount, float yaw) {
    mount.SetLayer(Layers::kUI);
    Object& tilted = mount.AddChild("Tilt").SetLocalEuler({kStageTilt, 0, 0}).SetLocalScale(kStageZoom);
    dialog.pedestal = tilted.AddChild("Turntable");
    Instantiate("Props/Pedestal", dialog.pedestal.Get());
    dialog.stand = dialog.pedestal->AddChild("Stand").SetLocalEuler(kUp * yaw);
    dialog.particle = AddParticles(mount, "Burst", Particles::Reveal, kBurstPlace);
    AddParticles(dialog.particle->GetObject(), "Confetti", Particles::Confetti);
}

/// What both reveals show, with `below` under the pedestal.
void BuildReveal(RevealDialog& dialog, std::string newsKey, Tone tone, float yaw, const Element& below) {
    RewardPresenter& reward = *dialog.rewardPresenter;
    Ref<Object> mount;
    Dialog(dialog, {.modal = false, .sortOrder = SortOrder::kPopup},
        Backdrop().Bind(dialog.bgImage),
        Backdrop().Named("Shade").Tinted(kWhite.WithAlpha(0.45f)),
        Element("Light").At(Anchor::kCenter, {0, 60}).Bind(reward.light).With(Icon("light_rays", 1150).Tinted(Palette::Lemon.WithAlpha(0.75f)), Icon("glow", 760).Tinted(Palette::Cream.WithAlpha(0.7f))),
        ModelStage(mount, 0, 0).At(Anchor::kCenter, {0, kStageFloor}),
        Ribbon(Label(dialog.title, TextStyle::Title), tone).Width(560).At(Anchor::kCenter, {0, 480}).Bind(dialog.banner),
        Label(std::move(newsKey), TextStyle::Banner).Tinted(Ink::kGold).MaxWidth(680).At(Anchor::kCenter, {0, 585}).Bind(reward.icon),
        below);
    AddPedestal(dialog, *mount, yaw);
}

void BuildNewDinoDialog(Object& root) {
    auto& dialog = root.Add<NewDinoDialog>();
    auto& reward = root.Add<RewardPresenter>();
    dialog.rewardPresenter = reward;
    BuildReveal(dialog, "new_dino_title", Tone::Orange, kDinosaurYaw,
        Element("Rewards").At(Anchor::kCenter, {0, -460}).With(Label("new_dino_tip", TextStyle::Notice).MaxWidth(680).At(Anchor::kCenter, {0, 115}).Bind(reward.tip), AdButton(dialog.dinoRewardButton, Row({.gap = 10}, Caption("claim"), Icon("diamond", 56), Caption(dialog.dinoRewardButtonText))).With(Badge(Tone::Red, Literal("x3", TextStyle::HudSmall)).Floating(Anchor::kTopRight, {22, 20})).Named("AdClaim").Bind(reward.adButton), Compact(AcceptButton(dialog.closeButton, Row({.gap = 10}, Caption("claim"), Icon("diamond", 56), Caption(dialog.diamondCount)))).Named("Close").At(Anchor::kCenter, {0, -120})));
}

void BuildNewNPCDialog(Object& root) {
    auto& dialog = root.Add<NewNPCDialog>();
    auto& reward = root.Add<RewardPresenter>();
    dialog.rewardPresenter = reward;
    BuildReveal(dialog, "new_visitor_title", Tone::Teal, kVisitorYaw,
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
