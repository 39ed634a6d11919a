#include "content/dinos/park/DinoContainer.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "content/facilities/Billboards.h"
#include "content/facilities/CardPlacement.h"
#include "content/island/GroundPlan.h"
#include "content/kit/Palette.h"
#include "content/particles/Particles.h"
#include "content/particles/RisesClearOfAvatar.h"
#include "content/ui/Ui.h"
#include "dinos/creatures/DinoAgent.h"
#include "dinos/creatures/DinoFigure.h"
#include "dinos/creatures/DinoPresenter.h"
#include "world/billboards/FaceToCamera.h"

namespace Content {

using namespace TWGame;

namespace {

constexpr float kCravingSize = 52;
constexpr int kOverBillboards = 1;
// The mood tip is up for well under a second, a second after the stroke game's close-up has begun to pull back: it
// must catch the eye at a glance, over grass as over water.
constexpr float kTipTextSize = 100;
constexpr float kTipHeartSize = 104;
// Canvas units on the screen: it keeps over its animal, where the eye is, as it leaves the avatar in sight. Crowded by
// price tags, it went so far up the screen that it was missed.
constexpr float kTipReach = 130;

ParticleSettings Dust() {
    return {.rateOverDistance = 1.8f,
            .loops = true,
            .lifetime = {0.4f, 0.65f},
            .speed = {0.6f, 1.4f},
            .size = {0.5f, 0.9f},
            .spread = 50,
            .area = {1.2f, 0, 1},
            .colors = {Palette::Cream.WithAlpha(0.7f)},
            .sizeOverLife = {{0, 0.4f}, {0.4f, 1}, {1, 0.6f}}};
}

ParticleSettings Wake() {
    return {.rate = 2,
            .rateOverDistance = 10,
            .loops = true,
            .playsWhenEnabled = true,
            .lifetime = {0.7f, 1.3f},
            .speed = {0, 0.1f},
            .size = {0.35f, 0.8f},
            .area = {2.6f, 0, 3.5f},
            .colors = {Palette::White.WithAlpha(0.75f)},
            .sizeOverLife = {{0, 0.3f}, {0.25f, 1}, {1, 0.3f}}};
}

void AddOverhead(DinoPresenter& dino, DinoFigure& figure) {
    Object& overhead = *(figure.overhead = dino.GetObject().AddChild("Overhead"));
    dino.needFeedBubble = AddBobbingBubble(overhead, "NeedFeed", Icon(figure.craving, kCravingSize));
    dino.countTipGO = overhead.AddChild("CountTip").SetActive(false);
    Object& tip = Billboard(IconLabel("heart", TextSize(kTipTextSize, Label(dino.countTipText, TextStyle::Amount)),
                                      kTipHeartSize))
                      .Build(*dino.countTipGO);
    tip.Add<CanvasGroup>();
    // It is up for less than a second, as the view comes back from a close-up: nothing may cover it, and it rises
    // beside the avatar that stands in front of the animal, on the screen, off the price tags, but over its animal.
    tip.Require<Engine::WorldCanvas>().sortingOrder = kOverBillboards;
    tip.Add<ClearOfAvatar>().reach = kTipReach;
    // The animal turns under them.
    for (Engine::WorldCanvas* canvas : overhead.GetAllInChildren<Engine::WorldCanvas>())
        canvas->GetObject().Add<FaceToCamera>();
}

} // namespace

void BuildDinoContainer(Object& root) {
    root.SetTag(TWConstant::CREATURE_TAG).SetLayer(Layers::kCreature);
    auto& dino = root.Add<DinoPresenter>();
    auto& figure = root.Add<DinoFigure>();
    dino.agent = figure.agent = root.Add<DinoAgent>();
    AddOverhead(dino, figure);

    figure.face = root.AddChild("Face");
    dino.satisfy = AddParticles(*figure.face, "Satisfy", Particles::Hearts, kUp);
    // The mood's tip is up for under a second: these go on rising over the animal, from over the hat of the avatar
    // that stands before it, as the hearts of a stroke do as the view comes back to her.
    dino.highSpirits = AddParticles(*figure.face, "HighSpirits", Particles::Cheer, kUp);
    for (const Ref<ParticleEffect>& effect : {dino.satisfy, dino.highSpirits})
        effect->GetObject().Add<RisesClearOfAvatar>();
    figure.dust = root.AddChild("Dust", {0, 0.3f, -0.5f}).Add<ParticleEffect>(Dust());
    figure.wake =
        root.AddChild("Wake", kUp * (Island::kPoolDepth + 0.15f)).SetActive(false).Add<ParticleEffect>(Wake());
}

} // namespace Content
