#include "content/gates/Gates.h"

#include "app/Layers.h"
#include "content/buildings/Grandeur.h"
#include "content/facilities/Billboards.h"
#include "content/facilities/CardPlacement.h"
#include "content/gates/GateArches.h"
#include "content/gates/GateLanes.h"
#include "content/kit/Models.h"
#include "content/scene/Solids.h"
#include "content/ui/layouts/GateLayout.h"
#include "content/world/ParkHooks.h"
#include "content/world/PriceTagMotion.h"
#include "economy/gates/GateBillboardPresenter.h"
#include "economy/gates/GatePresenter.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/assets/Assets.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/FadesAsOne.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace Content {

using namespace Engine;
using namespace TWGame;

namespace {

constexpr std::string_view kArchName = "Arch";
constexpr std::string_view kCrestName = "Crest";     // the sign over the arch
constexpr std::string_view kPlinthsName = "Plinths"; // what the arch's feet stand on
constexpr std::string_view kBackName = "Back";       // what a beast that is the arch carries over the lanes
constexpr std::string_view kHeadsName = "Heads";
constexpr std::string_view kBuntingName = "Bunting";
constexpr Vec3 kLanesCenter{0, 0, -2};
constexpr Vec2 kLanesSize{17, 8};
/// Where the gate's bubbles hang: over its ticket booth, beside the lanes, where no visitor's face passes under them,
/// and lower than the arch, above which they would hide price boards and a nest.
constexpr std::string_view kBubblesName = "OverTheBooth";
constexpr float kOverTheBooth = 4.7f; // just clear of the booth's gold knob
constexpr float kBoothRadius = 0.6f;
constexpr float kPillarRadius = 1;
constexpr float kColumnHeight = 10;
constexpr Vec2 kRoundFoot{2 * kPillarRadius};
constexpr float kLedgeOverlap = 0.5f;

struct GateDesign {
    std::string name;
    GatePlan plan;
    Model (*arch)();
    Model (*crest)();
    Vec2 pillarFoot = kRoundFoot;      ///< across and from south to north, as drawn
    std::vector<Model (*)()> grandeur; ///< what each level past the first adds
    std::vector<Vec2> towers;          ///< the feet of the round towers of the last of them, which stand on the floor
    /// What leans over the lanes from the arch, each a model apart that fades whole by itself.
    std::vector<Model (*)()> necks{};
    std::optional<Vec2> buttress{}; ///< from the middle of the east foot, mirrored for the west: what props it
    Model (*bunting)() = nullptr;   ///< strings of flags by the sign, a model apart, so that the sign fades whole
    /// What each level past the first adds to the sign and to its flags, if anything: each fades with those as one.
    struct Hung {
        Model (*crest)() = nullptr;
        Model (*bunting)() = nullptr;
    };
    std::vector<Hung> grandeurHung{};
    /// What the arch's feet stand on, a model apart that still reads as solid while the arch over it fades.
    Model (*plinths)() = nullptr;
    /// How far east of the middle of its east foot a ledge among those stops the avatar, closing the gap to the foot of
    /// the gate beside it; none where 0.
    float ledge = 0;
    /// Where the head at the top of each of `necks` hangs, which the price tags keep off.
    std::vector<Vec3> heads{};
    /// The back of a beast that is the arch, with what stands on it, a model apart that fades whole: faded apart from
    /// its back, the east gate's plates stood whole round her hat under it.
    Model (*back)() = nullptr;
};

/// Round, so that the avatar slips past it, and half buried, so that it cannot be climbed.
void AddColumn(Object& parent, Vec2 at, float radius) {
    parent.AddChild("Column", {at.x, 0, at.y}).Add<Collider>(CapsuleShape{radius, kColumnHeight});
}

/// A foot longer than it is wide stands on a row of columns as wide as the foot and as long, so that what stops the
/// avatar is what is drawn, and it still slips past the rounded ends.
void AddPillar(Object& parent, Vec2 at, Vec2 foot) {
    const float radius = foot.x / 2;
    const float reach = std::max(foot.y / 2 - radius, 0.0f);
    const int columns = 1 + static_cast<int>(std::ceil(2 * reach / radius));
    for (int i = 0; i < columns; ++i) {
        const float z = columns == 1 ? 0 : -reach + 2 * reach * static_cast<float>(i) / static_cast<float>(columns - 1);
        AddColumn(parent, {at.x, at.y + z}, radius);
    }
}

void BuildGate(Object& root, const GateDesign& gate) {
    const GatePlan& plan = gate.plan;
    const auto addPart = [&](const std::string& name, const ModelRecipe& recipe) -> MeshRenderer& {
        return AttachModel(root.AddChild(name), gate.name + "/" + name, recipe);
    };
    addPart("Floor", [&plan] { return GateFloor(plan); }).castsShadow = false;
    Object& barriers = addPart("Barriers", [&plan] { return GateBarriers(plan); }).GetObject();
    Object& booth = addPart("Booth", [&plan] { return GateBooth(plan); }).GetObject();
    // Before the arch, so that as the gate falls into place each statue lands on its plinth, not the plinth after it.
    if (gate.plinths)
        addPart(std::string(kPlinthsName), gate.plinths).leastFadedOpacity = kPlinthLeastOpacity;
    Object& arch = addPart(std::string(kArchName), gate.arch).GetObject();
    FadesAsOne* back = nullptr;
    if (gate.back) {
        back = &addPart(std::string(kBackName), gate.back).GetObject().Add<FadesAsOne>();
        back->isOnePiece = true;
    }
    // The sign is one thing to the eye, with what a level sets behind it: it fades whole, never letter by letter. One
    // on the beast's flank fades with its back.
    FadesAsOne& crest = addPart(std::string(kCrestName), gate.crest).GetObject().Add<FadesAsOne>();
    crest.isOnePiece = true;
    if (back)
        crest.with = *back;
    // Each statue's neck with its head is one thing to the eye, as the sign is: it fades whole, or not at all. Its
    // head faded over the neck left standing whole read as a broken statue.
    if (!gate.necks.empty()) {
        Object& heads = root.AddChild(std::string(kHeadsName));
        for (std::size_t i = 0; i < gate.necks.size(); ++i) {
            const std::string name = "Neck" + std::to_string(i + 1);
            Object& neck = AttachModel(heads.AddChild(name), gate.name + "/" + name, gate.necks[i]).GetObject();
            neck.Add<FadesAsOne>().isOnePiece = true;
            // A price tag over the head, thinned out over the avatar beside it, read as stuck in the head.
            if (i < gate.heads.size())
                heads.AddChild(name + "Head", gate.heads[i]).Add<StatueHead>().reach = kLongNeckHeadReach;
        }
    }
    FadesAsOne* bunting =
        gate.bunting ? &addPart(std::string(kBuntingName), gate.bunting).GetObject().Add<FadesAsOne>() : nullptr;
    for (std::size_t tier = 0; tier < gate.grandeur.size(); ++tier) {
        Object& dressing = addPart(Grandeur::TierName(static_cast<int>(tier) + 1), gate.grandeur[tier]).GetObject();
        dressing.SetActive(false);
        if (tier < gate.grandeurHung.size()) {
            const auto hang = [&](std::string_view name, Model (*recipe)(), FadesAsOne* with) {
                if (!recipe || !with)
                    return;
                Object& part = dressing.AddChild(std::string(name));
                AttachModel(part, gate.name + "/" + dressing.Name() + "/" + std::string(name), recipe);
                part.Add<FadesAsOne>().with = *with;
            };
            hang(kCrestName, gate.grandeurHung[tier].crest, &crest);
            hang(kBuntingName, gate.grandeurHung[tier].bunting, bunting);
        }
        // Hidden with their tier until the level shows them, and then solid where they are drawn.
        if (tier + 1 == gate.grandeur.size()) {
            for (const Vec2& tower : gate.towers)
                AddColumn(dressing, tower, kTowerRadius);
        }
    }

    AddColumn(booth, plan.booth, kBoothRadius);
    root.AddChild(std::string(kBubblesName), {plan.booth.x, kOverTheBooth, plan.booth.y});
    for (const float x : plan.posts)
        AddPillar(barriers, {x, kReaderOffset}, kReaderFoot);
    AddPillar(arch, {-plan.halfSpan, 0}, gate.pillarFoot);
    AddPillar(arch, {plan.halfSpan, 0}, gate.pillarFoot);
    if (gate.ledge > 0) {
        // On past the face of the neighbour's foot, into what stops her there, so that the two meet with no seam.
        const float reach = gate.ledge + kLedgeOverlap;
        AddSolidBox(arch, "Ledge", {plan.halfSpan + reach / 2, kColumnHeight / 2, 0},
                    {reach, kColumnHeight, kFossilLedgeLength});
    }
    if (gate.buttress) {
        for (const float side : {-1.0f, 1.0f})
            AddColumn(arch, {side * (plan.halfSpan + gate.buttress->x), gate.buttress->y}, kFossilButtressRadius);
    }
}

std::vector<GateDesign> Designs() {
    const auto sideGate = [](Color color) {
        return GatePlan{.lanes = {-5.15f, -1.72f, 1.68f, 5.15f},
                        .laneWidth = 2.5f,
                        .posts = {-3.42f, 3.42f},
                        .halfSpan = kSideGateHalfSpan,
                        .booth = {kSideGateHalfSpan + 0.2f, -3.3f},
                        .color = color};
    };
    const GatePlan mainGate{.lanes = {1.45f, 3.76f, 6.1f},
                            .laneWidth = 1.7f,
                            .posts = {2.58f, 4.95f},
                            .wayOut = -3.6f,
                            .halfSpan = kMainGateHalfSpan,
                            .booth = kMainGateBooth,
                            .color = Palette::Red};
    const std::vector<Vec2> mainGateTowers{kLongNeckTower, {-kLongNeckTower.x, kLongNeckTower.y}};
    return {
        {"gate_1",
         mainGate,
         LongNeckArch,
         ParkSign,
         kLongNeckPlinth,
         LongNeckGrandeur(),
         mainGateTowers,
         {LongNeckTealNeck, LongNeckOrangeNeck},
         std::nullopt,
         ParkBunting,
         {{}, {LongNeckGildedCrest, LongNeckCrestBunting}},
         LongNeckPlinths,
         0,
         LongNeckHeads()},
        {"gate_2",
         sideGate(Palette::Blue),
         PlatedArch,
         PlatedCrest,
         kRoundFoot,
         PlatedGrandeur(),
         {},
         {},
         std::nullopt,
         nullptr,
         {},
         nullptr,
         0,
         {},
         PlatedBack},
        {"gate_3",
         sideGate(Palette::Teal),
         FossilArch,
         FossilCrest,
         kFossilRockFoot,
         FossilGrandeur(),
         {},
         {},
         kFossilButtress,
         nullptr,
         {},
         FossilLedge,
         kFossilLedgeReach},
    };
}

void AddGateView(const BuildingParts& building) {
    auto& billboard = building.billboard->Add<GateBillboardPresenter>();
    BuildRevenueBillboard(billboard);
    // The gate's sign is its face: its card stands clear of it where it can. As a shop's card keeps off the giant on
    // its roof, it keeps off the gate itself, the arch with its beasts, the sign and what the levels add, and so do the
    // cards of the buildings beside it: it stands beside them, its tail pointing back at the gate. Over the east gate's
    // back it hid half of its beast.
    auto& card = billboard.billBord->canvas->Require<CardPlacement>();
    card.building = building.container;
    if (Object* crest = building.container.FindDescendant(kCrestName)) {
        card.face = Ref<Object>(*crest);
        crest->Add<Landmark>();
    }
    for (const std::string_view name : {kPlinthsName, kArchName, kBackName, kCrestName, kHeadsName, kBuntingName}) {
        if (Object* part = building.container.FindDescendant(name))
            part->Add<WholePart>();
    }
    for (int tier = 1; Object* dressing = building.container.FindDescendant(Grandeur::TierName(tier)); ++tier)
        dressing->Add<WholePart>();
    if (const Object* place = building.model.Find(kBubblesName)) {
        const Vec3 inBuilding =
            building.model.LocalPosition() + building.model.LocalRotation() * place->LocalPosition();
        billboard.bubbles->SetLocalPosition(inBuilding - building.billboard->LocalPosition());
    }
    billboard.upgradeParticle = AddUpgradeBubble(*billboard.bubbles);

    building.root.Add<Grandeur>().tiers = [id = building.root.Name()] {
        return Revenue().TicketGateManager ? std::max(0, Gates().LevelInPlay(id) - 1) : 0;
    };

    auto& gate = building.root.Add<GatePresenter>();
    gate.billboardPresenter = billboard;
    gate.meshSurface = building.root.Add<NavSurface>(AgentTypes::kNpcEnter);
    AddWalkway(building.functions, AgentTypes::kNpcEnter, kLanesCenter, kLanesSize);
}

} // namespace

void RegisterGates(Assets& assets) {
    for (const GateDesign& gate : Designs())
        assets.AddTemplate("Models/Constructions/" + gate.name, [gate](Object& root) { BuildGate(root, gate); });
    assets.AddTemplate("GateDialog", BuildGateDialog);
    ExtendBuildings(FunctionType::TicketGate, AddGateView);
}

} // namespace Content
