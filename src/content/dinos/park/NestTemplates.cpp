#include "content/dinos/park/NestTemplates.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "app/audio/SoundEffectSwitch.h"
#include "content/avatar/Avatar.h"
#include "content/dinos/park/ClimbsOverHer.h"
#include "content/dinos/park/DinoContainer.h"
#include "content/facilities/Billboards.h"
#include "content/facilities/CardPlacement.h"
#include "content/guide/GuideArrow.h"
#include "content/island/Side.h"
#include "content/particles/Particles.h"
#include "content/scene/GroundShadow.h"
#include "content/scene/Solids.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Ui.h"
#include "content/world/BuildingTemplates.h"
#include "content/world/DoorstepReach.h"
#include "content/world/ParkHooks.h"
#include "dinos/nests/DronePresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/nests/NestPresenter.h"
#include "dinos/nests/NestTriggerPresenter.h"
#include "dinos/pterosaur/PterosaurPresenter.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavSurface.h"
#include "world/grounds/GroundNames.h"
#include "world/scene/ParkScenePresenter.h"

namespace Content {

using namespace TWGame;

namespace {

constexpr float kDoorstepRadius = 1.4f;
// With the avatar's own width, the mat and the guide's ring round it: whoever stands anywhere on the ring, out to its
// rim, is on the doorstep, and the dialog opens. The camera draws the avatar north of its feet, so the volume also
// reaches as far south as its shoulders are drawn: one drawn in the ring from the shoulders up, as a player stops who
// comes to the gateway from the main gate, is on the doorstep too.
constexpr float kDoorstepHalf = kGuideRingRim - kAvatarRadius;
constexpr Vec3 kDoorstepVolume{2 * kDoorstepHalf, 3, 2 * kDoorstepHalf};
constexpr Vec3 kInfoVolume{9, 3, 9};
constexpr float kBillboardHeight = 5;
constexpr Vec3 kBeyondThePen{0, 0, 9}; // over a gateway on the camera's side, the billboard would hide the dinosaurs
constexpr float kBubbleSpacing = 1.7f;
constexpr float kPortraitSize = 84;
constexpr Vec3 kPterosaurStart{-40, 14, 10}; // from the south it would hide the avatar in the first seconds
/// The animal rides this far above the point that flies the curves: from the lowest of its heights, wings banked in a
/// turn, it passes over the brachiosaur's head, the tallest in the park, as over the shops' roofs and the gate's
/// statues.
constexpr float kPterosaurLift = 10;
/// So high, it passes halfway between the camera and the park, and is drawn about twice as large as it would be on the
/// ground: at a nest's flyer's size or more it swept across a third of the screen and read as a giant at her side, low
/// by her head. Smaller, it is a bird's size high over the park.
constexpr float kPterosaurScale = 0.7f;
constexpr float kCratePoofScale = 2.2f;

void AddBillboard(NestTriggerPresenter& trigger, Side gateway) {
    Object& root = trigger.GetObject().AddChild("Billboard", kUp * kBillboardHeight);
    auto& parts = root.Add<ConstructionBillboardPresenter>();
    BuildBillboard(
        parts, {FareRow(trigger.fareText),
                IconLabel("dino", TextSize(24, Label("nest_settle_hint", TextStyle::Value))).Bind(trigger.SettleDino)});
    parts.revenueGroup = nullptr; // a nest always shows it
    trigger.billBoard = parts.billBord;
    trigger.billBoard->SetLevelActive(false);
    if (gateway == Side::Down)
        trigger.billBoard->GetObject().SetLocalPosition(kBeyondThePen);
    trigger.bubbles = parts.bubbles;
    trigger.coinParticle = AddEarningsBubble(*trigger.bubbles, -kRight * kBubbleSpacing);
    // Only a picture of who may move in: a badge on it would make it look like something to press.
    trigger.dinoBubble =
        AddBobbingBubble(*trigger.bubbles, "Newcomer", Icon(trigger.dinoIcon, kPortraitSize), kRight * kBubbleSpacing);
}

void AddNestView(Object& root, const Island::NestPlan& plan) {
    auto& nest = root.Add<NestPresenter>();
    nest.nestID = plan.id;
    nest.firstNavSurface = root.Add<NavSurface>(AgentTypes::kDinosaur);
    Object& doorstep = AddDoorstep(root, {}, kDoorstepRadius);

    Object& triggers = root.AddChild(TWConstant::NEST_TRIGGER);
    AddBillboard(triggers.Add<NestTriggerPresenter>(), plan.entrance->side);
    KeepDoorstepInSight(root, doorstep);
    AddVolume(triggers, "BigTrigger", "", kUp * kInfoVolume.y / 2.0f, kInfoVolume).Add<NestBigTriggerPresenter>();
    Object& doorstepVolume = AddVolume(triggers, "SmallTrigger", "", kUp * kDoorstepVolume.y / 2.0f, kDoorstepVolume);
    doorstepVolume.Add<NestSmallTriggerPresenter>();
    const Vec2 out = Island::Outward(plan.entrance->side);
    doorstepVolume
        .Add<DoorstepReach>(DoorstepReach::Form{BoxShape{kDoorstepVolume}},
                            DoorstepReach::Form{BoxShape{kDoorstepVolume + kForward * kShoulderReach},
                                                -kForward * (kShoulderReach / 2.0f)},
                            /*holdsOn=*/true)
        .InGateway(*root.Parent(), -Vec3(out.x, 0, out.y));
}

void AddShareOfNest(const GroundParts& ground) {
    if (!ground.plan.nest)
        return;
    const Island::NestPlan& nest = *ground.plan.nest;
    Object& points = ground.level2.AddChild(TWConstant::DINO_NAV_POINTS);
    for (const Vec3& point : nest.dinoPoints)
        points.AddChild("Point", point).SetTag(NestManager::NestNavTag(nest.id));
    if (nest.entrance)
        AddNestView(ground.level2.AddChild(nest.id, nest.entrance->at), nest);
}

void BuildDrone(Object& root) {
    auto& drone = root.Add<DronePresenter>();
    Object& body = Instantiate("Props/Drone", &root);
    drone.droneAnimator = body.Require<Animator>();
    drone.ContainerAnimator = Instantiate("Props/Crate", &root).Require<Animator>();
    drone.particle = AddParticles(root, "Poof", Particles::Poof, -kUp);
    drone.particle->GetObject().SetLocalScale(kCratePoofScale);
    drone.audioSource = root.Add<AudioSource>(Sound("Drone"));
    drone.audioSource->loop = true;
    root.Add<SoundEffectSwitch>();
    // The camera leaves the avatar to watch the drop: the nest's card, and whatever else pops up, leaves it in sight.
    root.Add<Sight>().weight = Sight::kStandingWeight;
}

void AddToScene(const SceneParts& scene) {
    scene.root.AddChild("Dinosaurs").SetTag(TWConstant::DINO_PARENT_TAG);

    auto& pterosaur = scene.root.AddChild("Pterosaur", kPterosaurStart).Add<PterosaurPresenter>();
    pterosaur.GetObject().Add<GroundShadow>();
    Object& figure = Instantiate("Props/Pterosaur", &pterosaur.GetObject())
                         .SetLocalPosition(kUp * kPterosaurLift)
                         .SetLocalScale(kPterosaurScale);
    figure.Add<SoundEffectSwitch>();
    pterosaur.GetObject().Add<ClimbsOverHer>().animal = figure;
    pterosaur.animation = figure.Require<Animator>();
    pterosaur.audioSource = figure.Require<AudioSource>();
    scene.root.GetInChildren<ParkScenePresenter>()->pterosaur = pterosaur;
}

} // namespace

void RegisterNests(Assets& assets) {
    assets.AddTemplate("DinoContainer", BuildDinoContainer);
    assets.AddTemplate("Prefabs/Drone/Drone", BuildDrone);
    ExtendGrounds(AddShareOfNest);
    ExtendParkScene(AddToScene);
}

} // namespace Content
