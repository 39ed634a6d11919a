#include "content/ui/layouts/RewardDialogs.h"

#include "app/ui/widgets/RewardPresenter.h"
#include "content/particles/Particles.h"
#include "content/ui/Ui.h"
#include "engine/assets/Assets.h"
#include "engine/ui/ModelView.h"
#include "hud/rewards/DinoPedestalPresenter.h"
#include "hud/rewards/EventItemDialog.h"
#include "hud/rewards/LevelUpDialog.h"

namespace Content {

using namespace TWGame;

namespace {

// Heights on the level-up screen, from its middle. Nothing there is stacked, so nothing moves when a button appears.
constexpr float kHeadingY = 470;
constexpr float kLevelY = 320;
constexpr float kPrizeY = 30;
constexpr float kDinoNameY = -244;
constexpr float kAdButtonY = -380;
constexpr float kCloseY = -510;
constexpr float kAdButtonWidth = 420;
// From the button's top left corner to the free tag's: the tag is 56 tall, and rests just over the button's rim.
constexpr Engine::Vec2 kFreeTagCorner{12, 62};
constexpr float kStageScale = 1.6f;
constexpr float kEarningsIconSize = 68;
constexpr float kEarningsTextSize = 38;
constexpr float kEarningsIconOverlap = 14;
constexpr Engine::Vec2 kEarningsCorner{30, 34};
constexpr float kEarningsRoom = 30; // over the buttons, for it to hang off the text above

Element AtHeight(float y, const Element& element) {
    return element.At(Anchor::kCenter, {0, y});
}

/// Adds a reward's presenter, so that `content` can bind its fields.
Element RewardGroup(LevelUpDialog::Reward& reward, std::function<std::vector<Element>(RewardPresenter&)> content) {
    return Element("Reward").Fill().Hidden().Bind(reward.presenter).Do([&reward, content](Object& object) {
        AtHeight(kPrizeY, Rays(900)).Bind(reward.presenter->light).Build(object);
        for (const Element& element : content(*reward.presenter))
            element.Build(object);
    });
}

Element BetterRewardButton(LevelUpDialog::Reward& reward, const Caption& caption) {
    // Where no ad plays, the button says so, as plainly as the play mark says that one does: over its top edge, where
    // the tag covers neither its rim nor its caption.
    const Element free = Badge(Tone::Gold, Label("level_up_free", TextStyle::Hud))
                             .Floating(Anchor::kTopLeft, kFreeTagCorner)
                             .Hidden()
                             .Bind(reward.freeTag);
    return AtHeight(kAdButtonY, AdButton(reward.adButton, caption, reward.adIcon).With(free))
        .Named("BetterReward")
        .MinSize(kAdButtonWidth, 0)
        .MaxWidth(640)
        .Bind(reward.presenter->adButton);
}

Element GoodsReward(LevelUpDialog::Reward& reward, const char* picture, const char* currency) {
    return RewardGroup(reward, [&reward, picture, currency](RewardPresenter& presenter) -> std::vector<Element> {
        const Element thrice = Badge(Tone::Red, Literal("×3", TextStyle::Hud)).Floating(Anchor::kTopRight, {24, 26});
        return {
            AtHeight(kPrizeY, Icon(picture, 280)).Bind(presenter.icon),
            AtHeight(-190, IconLabel(currency, TextSize(76, Label(reward.label, TextStyle::Amount)), 84))
                .Bind(presenter.tip),
            BetterRewardButton(reward, Row(Caption("claim"), Icon(currency, 54), Caption(reward.adButtonText)))
                .With(thrice),
        };
    });
}

Element DinoStage(LevelUpDialog& dialog) {
    return AtHeight(-76, Element("Stage")).Size(1, 1).Do([&dialog](Object& stage) {
        stage.SetLocalScale(kStageScale).Add<ModelView>();
        Object& pedestal = stage.AddChild("Pedestal");
        dialog.dinoPedestal = pedestal.Add<DinoPedestalPresenter>();
        Instantiate("Props/Pedestal", &pedestal).SetLocalEuler(DinoPedestalPresenter::kUprightEuler);
    });
}

Element DinoReward(LevelUpDialog& dialog) {
    LevelUpDialog::Reward& reward = dialog.dinoReward;
    return RewardGroup(reward, [&](RewardPresenter& presenter) -> std::vector<Element> {
        return {
            DinoStage(dialog),
            // The dinosaur's name is the title of what is given, as large as the new-dinosaur screen's heading.
            AtHeight(kDinoNameY, Label(reward.label, TextStyle::Banner).Tinted(Ink::kGold)).MaxWidth(680).Bind(presenter.icon),
            AtHeight(kDinoNameY - 62, Label("level_up_dino_owned", TextStyle::HudSmall)).MaxWidth(680).Bind(presenter.tip).Bind(dialog.newDinoTip),
            BetterRewardButton(reward, Row({.gap = 16}, Caption("level_up_rare_dino"), Icon(dialog.rareDinoIcon, 78))),
        };
    });
}

void BuildLevelUpDialog(Object& root) {
    auto& dialog = root.Add<LevelUpDialog>();
    const Element confetti = AtHeight(0, Element("Confetti")).Size(1, 1).Do([&dialog](Object& object) {
        object.Add<ModelView>();
        dialog.particle = AddParticles(object, "Particles", Particles::Confetti);
    });
    // A deep night sky is the backdrop; it fades in over the park as the dialog opens, and leaves the park in sight.
    constexpr Skin kDeepNight{.top = Color::Hex(0x0B2F66), .bottom = Color::Hex(0x14083A)};
    Dialog(dialog, {.modal = false},
        Element("Night").Fill().Backed(kDeepNight).Solid().Bind(dialog.bgImage),
        GoodsReward(dialog.coinReward, "coin_sack", "coin"),
        GoodsReward(dialog.diamondReward, "diamonds", "diamond"),
        DinoReward(dialog),
        AtHeight(kHeadingY, Ribbon(Label("level_up_title", TextStyle::Title).Bind(dialog.title), Tone::Purple))
            .Bind(dialog.heading),
        AtHeight(kLevelY, Icon("level_badge", 190))
            .With(TextSize(74, Label(dialog.levelLabel, TextStyle::Hud)).Fill({38, 0}))
            .Bind(dialog.level),
        // Sand-coloured under the bigger claim: at level 2 both are free, and this one is plainly the lesser.
        AtHeight(kCloseY, PlainButton(dialog.closeButton, "claim")).Named("Close"),
        confetti);
}

// What a lost property is worth hangs on the corner of the button that keeps it, as the level-up's "×3" does on its
// claim: giving it back earns nothing.
Element Earnings(EventItemDialog& dialog) {
    return Row({.gap = -kEarningsIconOverlap}, Icon("coin", kEarningsIconSize),
        Badge(Tone::Gold, TextSize(kEarningsTextSize, Label(dialog.coinText, TextStyle::Hud))))
        .Floating(Anchor::kTopRight, kEarningsCorner)
        .Bind(dialog.earnings);
}

// At the foot of the screen, under the close-up of what was found, and over a doorstep's panel that opens there as
// she stands by it, which would hide the question.
void BuildEventItemDialog(Object& root) {
    auto& dialog = root.Add<EventItemDialog>();
    Dialog(dialog, {.modal = false, .sortOrder = SortOrder::kFind},
        AtFoot(Panel(dialog.bgImageRect,
            Column({.gap = 20},
                Title(dialog.title),
                Label(dialog.lostText).Bind(dialog.lostPropertyGroup),
                Row({.gap = 20}, Icon("clock", 84), Label("find_vehicle_description")).Bind(dialog.vehicleGroup),
                Row({.gap = 16, .padding = {0, kEarningsRoom, 0, 0}},
                    PlainButton(dialog.closeButton, dialog.closeButtonText).MinSize(0, 0),
                    AdButton(dialog.adButton, dialog.adButtonText, dialog.adIcon).With(Earnings(dialog)))))));
}

} // namespace

void RegisterRewardDialogs(Assets& assets) {
    assets.AddTemplate("LevelUpDialog", BuildLevelUpDialog);
    assets.AddTemplate("EventItemDialog", BuildEventItemDialog);
}

} // namespace Content
