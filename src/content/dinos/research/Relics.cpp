#include "content/dinos/research/Research.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "app/ui/widgets/ProgressIndicator.h"
#include "content/facilities/CardPlacement.h"
#include "content/facilities/FlyingGoods.h"
#include "content/island/GroundPlan.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/particles/Particles.h"
#include "content/scene/KeepInSight.h"
#include "content/scene/Solids.h"
#include "content/ui/Ui.h"
#include "content/world/DoorstepReach.h"
#include "content/world/ParkHooks.h"
#include "content/world/PriceTagMotion.h"
#include "dinos/creatures/DinoAgent.h"
#include "dinos/relics/RelicFossilAnimationPresenter.h"
#include "dinos/relics/RelicPresenter.h"
#include "dinos/relics/RelicTrigger.h"
#include "dinos/relics/SmashEggGamePresenter.h"
#include "economy/collection/CollectionAnimationPresenter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelIcon.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Icons.h"
#include "engine/ui/ImageView.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Content {

using namespace TWGame;

namespace {

// The guide's ring round the mound.
constexpr Vec3 kRingPlace{0, 3.6f, 0};
constexpr float kRingScale = 0.72f;
constexpr float kRingPadRoom = 6;      // canvas units between the ring and a pad
constexpr float kRingGlideSpeed = 900; // canvas units a second, so that the ring glides aside
constexpr Vec3 kShowcasePlace{0, 9.5f, -2};
constexpr float kShownFossilScale = 3;
constexpr float kParkCameraPitch = 40;

constexpr char kShardTemplate[] = "Relics/FossilShard";
/// When bones burst out of the fossil, in seconds after it starts to rise: as it comes to rest, held up in front of its
/// rays, which would veil them lower down. Their hops are over long before the relic is put away.
constexpr std::array kShardTimes{0.25f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f};
constexpr Vec3 kShardTumble{360, 0, 720}; // degrees in a loop
constexpr float kShardTumbleSeconds = 0.7f;

constexpr int kShellParts = 4;
constexpr Vec3 kEggMiddle{0, 1.7f, 0};
constexpr float kCloseUpPitch = 31;
/// The bar shows the egg that sits in the pit, as the close-up sees it.
constexpr IconView kEggIconView{.size = 192, .yaw = 180, .pitch = kCloseUpPitch};
constexpr float kCloseUpDistance = 13;
constexpr float kCloseUpClearance = 7; // whatever is farther than this in front of the egg is cut away
constexpr Color kFlashColor = Color::Hex(0xFFF9DC);

/// Golden rays in the park, in the plane of their object.
void AddSunburst(Object& parent, float size) {
    const Element rays = Icon("light_rays", size).Do([](Object& object) {
        object.Add<ProgressIndicator>().duration = 8;
    });
    Stack(rays, Icon("glow", size * 0.7f)).Do([](Object& object) { object.Add<WorldCanvas>(); }).Build(parent);
}

/// Where the pads of the price boards are drawn, those on offer and those locked by the level, in pixels.
std::vector<Rect> BoardPadsOnScreen(const Camera& camera) {
    std::vector<Rect> pads = PadsOnScreen(camera);
    for (const Ref<const LockedPad>& pad : LockedPad::Shown()) {
        const Vec3 middle = pad->GetObject().Position() + kUp * PadOnOffer::kTop;
        const Vec3 reach(pad->halfWidth, 0, pad->halfWidth);
        if (const auto rect = BoundsOnScreen(camera, {middle - reach, middle + reach}))
            pads.push_back(*rect);
    }
    return pads;
}

/// On the ring over a mound: it leaves the pads of the price boards beside the mound in sight, gliding the shortest
/// way off them, but no farther than its own size, so that it still reads as the mound's.
class RingClearOfPads : public Component {
public:
    void OnEnable() override { isShown_ = false; }

    void LateUpdate() override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera)
            return;
        Object& ring = GetObject();
        const auto home = RestingOnScreen(*camera, ring);
        if (!home)
            return;
        const float pixels = ScreenCanvas::PixelsPerUnit();
        std::vector<Rect> pads;
        for (const Rect& pad : BoardPadsOnScreen(*camera))
            pads.push_back(pad.Expanded(kRingPadRoom * pixels));
        const Vec2 way = LeastWayOff(*home, pads, std::nullopt, std::max(home->Size().x, home->Size().y)) / pixels;
        if (!isShown_) {
            aside_ = way;
            isShown_ = true;
        } else {
            const Vec2 left = way - aside_;
            const float step = kRingGlideSpeed * Time::Delta();
            aside_ = glm::length(left) <= step ? way : aside_ + glm::normalize(left) * step;
        }
        ShiftOnScreen(*camera, ring, aside_ * pixels);
    }

private:
    Vec2 aside_{0}; ///< canvas units on the screen
    bool isShown_ = false;
};

void AddMound(RelicPresenter& relic) {
    Object& closed = relic.GetObject().AddChild("RelicObj").SetTag(DinoAgent::kMoundTag);
    relic.RelicObj = closed;
    relic.mound = Instantiate(relic.dinoID.empty() ? "Props/RelicMound" : "Props/RelicEggMound", &closed);
    // She stands on the mound as she digs it: its sparkles and its dust pass behind her.
    ParticleEffect& gleam = LieUnderFigures(AddParticles(closed, "Gleam", Particles::Gleam, kUp * 1.6f));
    gleam.settings.rate = 4;
    gleam.settings.playsWhenEnabled = true;

    Object& ring = Billboard(Stack(Element("Disc").Size(118, 118).Backed(Skins::Flat(kWhite, Skins::kRound)),
                                 ProgressRing(relic.progress, Tone::Green, 110).Tinted(ShadesOf(Tone::Sand).base),
                                 Icon("shovel", 58)))
                       .Build(closed.AddChild("Progress", kRingPlace).SetLocalScale(kRingScale));
    ring.Require<WorldCanvas>().sortingOrder = -1; // behind price tags and billboards, which have more to say
    ring.Add<RingClearOfPads>();
    // No price tag hangs over what can be dug, nor over the ring that shows the digging.
    closed.Add<KeptFromTags>().sign = ring;
    relic.progress->color = Ink::kGood;
    relic.progress->SetFillAmount(0);
}

Object& AddShowcase(Object& root) {
    Object& showcase = root.AddChild("Showcase", kShowcasePlace).SetActive(false);
    showcase.SetLocalEuler({kParkCameraPitch, 0, 0});
    AddSunburst(showcase.AddChild("Rays", kForward * 2.5f), 440);
    showcase.AddChild("Fossil", -kUp * kShownFossilScale * 0.85f).SetLocalScale(kShownFossilScale);
    AddParticles(showcase, "Gleam", Particles::Gleam).settings.playsWhenEnabled = true;
    return showcase;
}

/// Bones burst out of the fossil held up, and their pictures fly to the dinosaur map before it.
void AddFossilBurst(RelicPresenter& relic) {
    auto& burst = relic.GetObject().AddChild("FossilBurst", kShowcasePlace).Add<RelicFossilAnimationPresenter>();
    burst.fossil3DObj = kShardTemplate;
    burst.fossil2DSprite = IconSprite("bone");
    KeyframeClip clip;
    for (const float time : kShardTimes)
        clip.Event(time, [burst = Ref(burst)] {
            if (burst)
                burst->PlayOnce();
        });
    relic.showcase->Add<ClipPlayer>(std::move(clip)).playsWhenEnabled = true;
}

void BuildFossilShard(Object& root) {
    auto& tumble = Instantiate("Fossils/Shard", &root).Add<ProgressIndicator>();
    tumble.rotateVector3 = kShardTumble;
    tumble.duration = kShardTumbleSeconds;
}

void AddRelic(Object& parent, const Island::RelicPlan& plan) {
    Object& root = parent.AddChild(plan.id, plan.at);
    auto& relic = root.Add<RelicPresenter>();
    relic.relicID = plan.id;
    relic.type = plan.dinoID.empty() ? RelicPresenter::RelicType::Fossil : RelicPresenter::RelicType::Egg;
    relic.fossilID = plan.fossilID;
    relic.dinoID = plan.dinoID;

    AddMound(relic);
    relic.showcase = AddShowcase(root);
    relic.digParticle = LieUnderFigures(AddParticles(root, "Dig", Particles::Dust, kUp * 0.8f));
    relic.disappearParticle = LieUnderFigures(AddParticles(root, "Disappear", Particles::Dust, kUp * 0.5f));
    relic.disappearParticle->GetObject().SetLocalScale(1.6f);
    relic.collection = AddCollectionAnimation(root, kShowcasePlace);
    relic.collection->stayDuration = 0;
    relic.collection->flySpeed = 0.35f;
    if (relic.type == RelicPresenter::RelicType::Fossil)
        AddFossilBurst(relic);
    Object& volume = AddVolume(root, "Trigger", "", kUp * kDigVolume.y / 2.0f, kDigVolume);
    volume.Add<RelicTrigger>().relic = relic;
    // Also as far south as the avatar's shoulders are drawn north of its feet, so that an avatar drawn with its body over
    // the ring digs, unless a pad on offer lies so near that the avatar could touch both.
    volume.Add<DoorstepReach>(DoorstepReach::Form{BoxShape{kDigVolume}},
        DoorstepReach::Form{BoxShape{kDigVolume + kForward * kShoulderReach},
            -kForward * (kShoulderReach / 2.0f)});
}

/// The ring of earth that the egg was dug out of.
Model Pit() {
    Model model;
    model.Cylinder(2, 0.12f, Palette::Earth, 12).Dapple(0.06f);
    model.Torus(2.1f, 0.3f, Palette::Clay, 12, 5).Roughen(0.08f).Dapple(0.08f);
    model.Ball(0.2f, Palette::Stone, 5).At(2.3f, 0.25f, 0.5f).Around(5).Roughen(0.08f);
    return model;
}

void AddEgg(SmashEggGamePresenter& game) {
    Object& root = game.GetObject();
    AttachModel(root.AddChild("Pit"), "EggPit", Pit);
    game.egg = Instantiate("Props/Egg", &root);
    game.eggAnimator = game.egg->Require<Animator>();
    game.hatchlingSeat = game.egg->FindDescendant("Egg");
    for (int part = 1; part <= kShellParts; ++part)
        game.eggParts.emplace_back(game.egg->FindDescendant(fmt::format("EggPart{}", part)));

    game.eggParticle = AddParticles(root, "EggFlash", Particles::Gleam, kEggMiddle);
    game.knockParticle = AddParticles(root, "Knock", Particles::Knock, kEggMiddle - kForward);
    game.hatchParticle = AddParticles(root, "Hatch", Particles::Stars, kEggMiddle + kUp + kForward);
}

Object& AddCloseUpCamera(Object& root) {
    const Quat pitch = Euler(kCloseUpPitch, 0, 0);
    Object& object = root.AddChild("Camera", kEggMiddle - pitch * kForward * kCloseUpDistance);
    object.SetLocalRotation(pitch).SetTag(TWConstant::MINI_GAME_CAMERA_TAG).SetActive(false);
    auto& camera = object.Add<Camera>();
    camera.cullingMask = ~(Layers::kPeopleMask | Layers::Mask(Layers::kCreature) | Layers::Mask(Layers::kUI));
    camera.nearPlane = kCloseUpDistance - kCloseUpClearance;
    return object;
}

Element TapHint(SmashEggGamePresenter& game) {
    return Element("Tip")
        .With(Icon("ring", 90).Tinted(ShadesOf(Tone::Blue).base).Bind(game.cycleTip),
            Icon("hand", 170).At(Anchor::kCenter, {44, -84}).Bind(game.fingerTip))
        .At(Anchor::kCenter, {50, -30})
        .Hidden()
        .Bind(game.tip);
}

Element HatchingBar(SmashEggGamePresenter& game) {
    return Element("Bar").Size(420, 52).Backed(Skins::BarTrack()).With({
        Element("Fill").Fill(6).Backed(Skins::BarFill(Tone::Gold)).Bind(game.progressFg),
        Element("Icon").Size(88, 88).Do([](Object& icon) { icon.Add<ImageView>().SetSprite(MakeModelIcon("Props/Egg", kEggIconView)); }).At(Anchor::kLeft, {-44, 4}),
        Icon("dino", 88).At(Anchor::kRight, {46, 4}).Bind(game.babyIcon),
    });
}

void BuildSmashEggGame(Object& root) {
    auto& game = root.Add<SmashEggGamePresenter>();
    AddEgg(game);
    game.miniGameCamera = AddCloseUpCamera(root);

    ScreenLayer(SortOrder::kDialog - 1)
        .With(Pressable(game.bgButton, Element("Egg").Fill(-200)),
            Ribbon(Label("smash_egg_title", TextStyle::Title)).At(Anchor::kTop, {0, -60}),
            Tray(Column({.gap = 26}, Label("smash_egg_tip", TextStyle::Notice).MaxWidth(540), HatchingBar(game)))
                .At(Anchor::kBottom, {0, 50}),
            TapHint(game),
            CloseButton(game.closeButton).At(Anchor::kTopRight, {-20, -60}))
        .Build(root);
    game.progressFg->SetFillAmount(0);

    const Element flash = Element("Flash").Fill().Backed(Skins::Flat(kFlashColor));
    ScreenLayer(SortOrder::kToast).With(flash).Bind(game.eggFlash).Build(root);
    game.eggFlash->alpha = 0;
}

} // namespace

void RegisterRelics(Assets& assets) {
    ExtendGrounds([](const GroundParts& ground) {
        for (const Island::RelicPlan& plan : ground.plan.relics)
            AddRelic(ground.relics, plan);
    });
    assets.AddTemplate(SmashEggGamePresenter::kTemplate, BuildSmashEggGame);
    assets.AddTemplate(kShardTemplate, BuildFossilShard);
}

} // namespace Content
