/*
 * Assembles the visitor and the views of wharves and landing fields, and registers them along with
 * the wharf and apron dialogs. BuildVisitor works on a template's root: its helpers add the
 * overhead signs, payment effect, phone and voice, and each returns a component for NPCPresenter
 * to refer to. The two building views are hooked in by function type instead; they add to parts
 * that a building already has, making the billboard's presenter first and then giving it to the
 * view on the root.
 */
#include "content/visitors/Visitors.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "app/audio/SoundEffectSwitch.h"
#include "content/buildings/Grandeur.h"
#include "content/facilities/Billboards.h"
#include "content/facilities/CardPlacement.h"
#include "content/particles/Particles.h"
#include "content/sounds/Sounds.h"
#include "content/ui/Ui.h"
#include "content/ui/layouts/ApronLayout.h"
#include "content/ui/layouts/WharfLayout.h"
#include "content/world/ParkHooks.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "visitors/landing/ApronBillboardPresenter.h"
#include "visitors/landing/HelicopterPresenter.h"
#include "visitors/landing/LandingFieldPresenter.h"
#include "visitors/npc/NPCDropMoneyPresenter.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/npc/NPCPhonePresenter.h"
#include "visitors/npc/NPCPresenter.h"
#include "visitors/npc/NPCUIPresenter.h"
#include "visitors/wharves/WharfBillboardPresenter.h"
#include "visitors/wharves/WharfManager.h"
#include "visitors/wharves/WharfPresenter.h"
#include "world/billboards/FaceToCamera.h"

#include <algorithm>

namespace Content {

using namespace Engine;
using namespace TWGame;

namespace {

constexpr Vec3 kOverhead{0, 3.9f, 0};
constexpr Vec3 kPurse{0, 2.4f, 0};
constexpr Vec3 kPhoneHand{0, 1.95f, 1.05f};
constexpr Vec3 kAirspace{0, -0.5f, 0}; // so that the skids come to rest on the pad
constexpr float kRingSize = 44;        // canvas units
constexpr std::uint32_t kPhoneCases[] = {0x3A4252, 0xF4F1EA, 0xF4574A, 0x3FB6F5, 0xFFCB2E, 0xB07CF2};

NPCUIPresenter& AddOverhead(Object& visitor) {
    Object& object = visitor.AddChild("Overhead", kOverhead);
    auto& overhead = object.Add<NPCUIPresenter>();
    const Element ring = Stack({.padding = {4, 4}}, ProgressRing(overhead.progressBar, Tone::Green, kRingSize),
                               Icon("coin", kRingSize / 2))
                             .Backed(Skins::Flat(Color::Hex(0xFFFFFF), Skins::kRound));
    // Build turns the description into an object, and the components that follow are added to that
    // object. It starts hidden.
    overhead.progressBarGO = Billboard(ring).Hidden().Build(object);
    overhead.progressBarGO->Add<FaceToCamera>();
    // A visitor who walks by behind the avatar holds its ring and faces over her head and face on the screen: they pass
    // behind her, and behind whoever else stands before them, so nothing of them is drawn over her.
    auto& drawn = overhead.progressBarGO->Require<WorldCanvas>();
    drawn.sortingOrder = -1;
    drawn.liesUnderFigures = true;
    // The right side of the assignment is evaluated first, so the CanvasGroup is already on the
    // object when UnderTags is added and given it as its fade.
    overhead.progressBarGO->Add<UnderTags>().fade = overhead.progressBarGO->Add<CanvasGroup>();
    overhead.angry = LieUnderFigures(AddParticles(object, "Angry", Particles::Anger));
    overhead.wtf = LieUnderFigures(AddParticles(object, "Puzzled", Particles::Question));
    overhead.delight = LieUnderFigures(AddParticles(object, "Delight", Particles::Hearts));
    // Where it meets the box round her, it also thins, so that what shows of it by her outline does not crowd her.
    object.Add<ThinOverAvatar>();
    return overhead;
}

NPCDropMoneyPresenter& AddPayment(Object& visitor) {
    // Paid at a gate's lane or by a shop, beside the avatar: the coins hop behind her.
    ParticleEffect& effect = LieUnderFigures(AddParticles(visitor, "Payment", Particles::Payment, kPurse));
    // The presenter sits on the effect's own object, not on the visitor's root, so it is reached
    // through the reference returned here.
    auto& payment = effect.GetObject().Add<NPCDropMoneyPresenter>();
    payment.effect = effect;
    payment.coin = CoinParticleMesh();
    payment.diamond = DiamondParticleMesh();
    return payment;
}

NPCPhonePresenter& AddPhone(Object& visitor) {
    // The phone is made with the visitor but left inactive, so it stays out of sight until
    // something activates it.
    Object& object = Instantiate("Models/Phone", &visitor).SetLocalPosition(kPhoneHand).SetActive(false);
    auto& phone = object.Add<NPCPhonePresenter>();
    // The model must have children named "Flash" and "Body", and the body needs a MeshRenderer,
    // since the presenter's fields are filled from them.
    phone.light = object.Child("Flash");
    phone.meshRenderer = object.Child("Body").Require<MeshRenderer>();
    // One material for each of the six case colours, made anew for each phone; here they are only
    // stored, and none is put on the body.
    for (const std::uint32_t color : kPhoneCases)
        phone.materials.push_back(MakeMaterial({.tint = Color::Hex(color)}));
    return phone;
}

AudioSource& AddVoice(Object& visitor) {
    Object& object = visitor.AddChild("Voice").SetActive(false);
    AudioSource& source = AddSound(object, "VisitorPay");
    object.Add<SoundEffectSwitch>();
    return source;
}

void BuildVisitor(Object& root) {
    root.SetTag(TWConstant::NPC_TAG).SetLayer(Layers::kVisitor);
    auto& visitor = root.Add<NPCPresenter>();
    visitor.Agent = root.Add<NavAgent>();
    // The agent type is looked up by name through the Navigation service, which must therefore
    // exist before a visitor is built.
    visitor.Agent->SetAgentType(Service<Navigation>().AgentTypeId(AgentTypes::kHumanoid));
    visitor.NpcUIPresenter = AddOverhead(root);
    visitor.NpcDropMoneyPresenter = AddPayment(root);
    visitor.npcPhonePresenter = AddPhone(root);
    visitor.AnimationAudioSource = AddVoice(root);
}

void AddWharfView(const BuildingParts& wharf) {
    constexpr Vec3 kOverThePier{0, -3, 0}; // higher up it would hide the quay
    auto& billboard = wharf.billboard->Add<WharfBillboardPresenter>();
    billboard.upgradeParticle = AddUpgradeBubble(*wharf.billboard, kOverThePier);
    wharf.root.Add<WharfPresenter>().billboardPresenter = billboard;
    // The first wharf's levels start at 0, the others' at 1.
    const int firstLevel = wharf.item.FunctionKey() == WharfManager::BASIC_WHARF_1 ? 0 : 1;
    // The count is worked out on each call, from an id and first level captured by value. At level
    // 1 the first wharf has 1 - 0 = 1 tier and another wharf 1 - 1 = 0; at level 0 that other
    // wharf would come to -1, which max holds at 0. Until there is a WharfManager the answer is 0,
    // so Wharves() is not called too early.
    wharf.root.Add<Grandeur>().tiers = [id = wharf.root.Name(), firstLevel] {
        return Revenue().WharfManager ? std::max(0, Wharves().LevelBuilt(id) - firstLevel) : 0;
    };
}

HelicopterPresenter& AddHelicopter(Object& parent) {
    // The offset is on a parent object, so the helicopter's own local position counts from the
    // lowered point and can change without losing it.
    Object& object = Instantiate("Models/Helicopter", &parent.AddChild("Airspace", kAirspace)).SetActive(false);
    auto& helicopter = object.Add<HelicopterPresenter>();
    helicopter.animator = object.Require<Animator>();
    helicopter.audioSource = AddSound(object, "Helicopter");
    // Looping keeps the sound going for as long as the source plays, however long the flight
    // takes.
    helicopter.audioSource->loop = true;
    object.Add<SoundEffectSwitch>();
    return helicopter;
}

void AddLandingFieldView(const BuildingParts& field) {
    auto& billboard = field.billboard->Add<ApronBillboardPresenter>();
    BuildBillboard(billboard, {IconLabel("helicopter", Label(billboard.countDownText, TextStyle::Value), 52)});
    // Comes after BuildBillboard because it reaches into the finished billboard through billBord.
    // The coin row is switched off, which leaves the countdown passed in above.
    billboard.billBord->coinCapacity.row->SetActive(false);
    AddIconBubble(*billboard.bubbles, "helicopter").SetActive(true);

    auto& view = field.root.Add<LandingFieldPresenter>();
    view.billboardPresenter = billboard;
    view.helicopter = AddHelicopter(field.functions);
}

} // namespace

void RegisterVisitorsAndWharves(Assets& assets) {
    assets.AddTemplate("Prefabs/NPC/NPCPlayer", BuildVisitor);
    assets.AddTemplate("WharfDialog", BuildWharfDialog);
    assets.AddTemplate("ApronDialog", BuildApronDialog);
    // The manager gets a child object of its own, "Visitors", under the scene's root; the hook
    // adds it when a park scene is put together, not at registration.
    ExtendParkScene([](const SceneParts& scene) { scene.root.AddChild("Visitors").Add<NPCManager>(); });
    ExtendBuildings(FunctionType::Wharf, AddWharfView);
    ExtendBuildings(FunctionType::LandingField, AddLandingFieldView);
}

} // namespace Content
