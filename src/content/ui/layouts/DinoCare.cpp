#include "content/ui/layouts/DinoDialogs.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "content/facilities/CardPlacement.h"
#include "content/particles/Particles.h"
#include "content/ui/Ui.h"
#include "dinos/care/DinoInteractionDialog.h"
#include "dinos/care/StrokeDinoGamePresenter.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"

namespace Content {

using namespace TWGame;

namespace {

constexpr float kCareButtonSize = 150;
constexpr Vec2 kTipOrigin{-127, -60}; // puts the middle of the hand's stroke just below the dinosaur's face
constexpr Vec2 kTipMiddle{127, -88};
constexpr float kTipSlope = 34; // degrees
constexpr float kBarWidth = 470;
constexpr float kBarInset = 6;
constexpr float kHeartSize = 96;
constexpr float kHeartOverBar = 44; // its left side, where the lobes meet the bar

Element CareButton(const Element& button, std::string key) {
    return Column({.gap = 12}, button, Stack({.padding = {20, 4}}, TextSize(28, Label(std::move(key), TextStyle::Hud))).Backed(Skins::Glass()).MaxWidth(230));
}

void BuildDinoInteractionDialog(Object& root) {
    auto& dialog = root.Add<DinoInteractionDialog>();
    const Element freeTime = Icon("ring", kCareButtonSize + 44).Tinted(Ink::kGold).Bind(dialog.progressBar);
    const Element adMark = Stack({.padding = {12, 6}}, Icon("ad", 46)).Backed(Skins::Button(Tone::Blue, 20));
    // It waits on what chooses the ad rather than on the mark, which follows it within the frame.
    const Element feed = SeenBeforeItsAd(RoundButton(Tone::Green, dialog.feedingButton, "feed", kCareButtonSize)
                                             .With(freeTime, adMark.At(Anchor::kTopRight, {26, 14}).Bind(dialog.adIcon)),
        [dialog = Ref(dialog)] { return dialog && dialog->FeedingTakesAnAd(); });
    const Element stroke = RoundButton(Tone::Orange, dialog.strokeButton, "stroke", kCareButtonSize);
    // Under every dialog, which may open while the avatar faces a dinosaur and must not have the buttons over it.
    Dialog(dialog, {.modal = false, .sortOrder = SortOrder::kDialog - 1},
        Row({.gap = 70}, CareButton(feed.Named("Feed"), "dino_feed"), CareButton(stroke.Named("Stroke"), "dino_stroke"))
            .At(Anchor::kBottom, {0, 230})
            .Do([&dialog](Object& row) { // beside the dinosaur, off the price boards and the avatar
                row.Add<ScreenPlacement>().subject = [dialog = Ref(dialog)] {
                    return dialog ? dialog->subject.Get() : nullptr;
                };
            }));

    dialog.progressBar->fillMode = FillMode::Radial;
}

Element StrokeHint(StrokeDinoGamePresenter& game) {
    return Element("Tip")
        .With(Icon("stroke_arrow", 500).Turned(kTipSlope).At(Anchor::kCenter, kTipMiddle).Bind(game.arrowTip),
            Element("Finger").With(Icon("hand", 170).At(Anchor::kCenter, {24, -72})).At(Anchor::kCenter, kTipMiddle).Bind(game.fingerTip))
        .At(Anchor::kCenter, kTipOrigin)
        .Hidden()
        .Bind(game.tip);
}

void BuildStrokeDinoGame(Object& root) {
    auto& game = root.Add<StrokeDinoGamePresenter>();
    game.miniGameCamera = root.AddChild("Mount").AddChild("Camera").SetTag(TWConstant::MINI_GAME_CAMERA_TAG).SetActive(false).Add<Camera>();
    game.miniGameCamera->cullingMask = ~(Layers::kPeopleMask | Layers::Mask(Layers::kUI));
    game.fingerParticle = AddParticles(root, "Finger", Particles::Stroking);

    // The fill ends where the heart begins, so that it meets the heart only when the game is won, and a bar that is
    // nearly full shows the stretch still to go.
    const Element fill = Element("Fill").Fill({kBarInset, kBarInset, kHeartOverBar, kBarInset}).Backed(Skins::BarFill(Tone::Red));
    const Element heart = Icon("heart", kHeartSize).At(Anchor::kRight, {kHeartSize - kHeartOverBar, 2});
    const Element bar = Element("Bar").Size(kBarWidth, 52).Backed(Skins::BarTrack()).With(fill.Bind(game.progressFg), heart.Bind(game.heart));
    ScreenLayer(SortOrder::kDialog - 1)
        .With(Ribbon(Label(game.title, TextStyle::Title)).At(Anchor::kTop, {0, -60}),
            Tray(Column({.gap = 26}, Label("stroke_tip", TextStyle::Notice).MaxWidth(580), bar)).At(Anchor::kBottom, {0, 50}),
            StrokeHint(game),
            CloseButton(game.closeButton).At(Anchor::kTopRight, {-20, -60}))
        .Build(root);
    game.progressFg->SetFillAmount(0);
}

} // namespace

void RegisterDinoCare(Assets& assets) {
    assets.AddTemplate("DinoInteractionDialog", BuildDinoInteractionDialog);
    assets.AddTemplate(StrokeDinoGamePresenter::kTemplate, BuildStrokeDinoGame);
}

} // namespace Content
