#include "content/gates/Gates.h"

#include "app/Layers.h"
#include "content/facilities/Billboards.h"
#include "content/gates/GateArches.h"
#include "content/gates/GateLanes.h"
#include "content/kit/Models.h"
#include "content/scene/Solids.h"
#include "content/ui/layouts/GateLayout.h"
#include "content/world/ParkHooks.h"
#include "economy/gates/GateBillboardPresenter.h"
#include "economy/gates/GatePresenter.h"
#include "engine/assets/Assets.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace Content {

using namespace Engine;
using namespace TWGame;

namespace {

constexpr Vec3 kLanesCenter{0, 0, -2};
constexpr Vec2 kLanesSize{17, 8};
constexpr Vec3 kBubblePlace{2, 3, -0.5f}; // under the arch: above it they would hide price boards and a nest
constexpr float kPostRadius = 0.25f;
constexpr float kBoothRadius = 0.6f;
constexpr float kPillarRadius = 1;
constexpr float kColumnHeight = 10;

struct GateDesign {
    std::string name;
    GatePlan plan;
    Model (*arch)();
    Model (*crest)();
};

/// Round, so that the avatar slips past it, and half buried, so that it cannot be climbed.
void AddColumn(Object& parent, Vec2 at, float radius) {
    parent.AddChild("Column", {at.x, 0, at.y}).Add<Collider>(CapsuleShape{radius, kColumnHeight});
}

void BuildGate(Object& root, const GateDesign& gate) {
    const GatePlan& plan = gate.plan;
    const auto addPart = [&](const std::string& name, const ModelRecipe& recipe) -> MeshRenderer& {
        return AttachModel(root.AddChild(name), gate.name + "/" + name, recipe);
    };
    addPart("Floor", [&plan] { return GateFloor(plan); }).castsShadow = false;
    Object& barriers = addPart("Barriers", [&plan] { return GateBarriers(plan); }).GetObject();
    Object& arch = addPart("Arch", gate.arch).GetObject();
    addPart("Crest", gate.crest);

    AddColumn(barriers, plan.booth, kBoothRadius);
    for (const float x : plan.posts)
        AddColumn(barriers, {x, 0}, kPostRadius);
    AddColumn(arch, {-plan.halfSpan, 0}, kPillarRadius);
    AddColumn(arch, {plan.halfSpan, 0}, kPillarRadius);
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
                            .booth = {kMainGateHalfSpan - 0.3f, -3.6f},
                            .color = Palette::Red};
    return {
        {"gate_1", mainGate, LongNeckArch, ParkSign},
        {"gate_2", sideGate(Palette::Blue), PlatedArch, PlatedCrest},
        {"gate_3", sideGate(Palette::Teal), FossilArch, FossilCrest},
    };
}

void AddGateView(const BuildingParts& building) {
    auto& billboard = building.billboard->Add<GateBillboardPresenter>();
    BuildRevenueBillboard(billboard);
    billboard.bubbles->SetLocalPosition(kBubblePlace - building.billboard->LocalPosition());
    billboard.upgradeParticle = AddUpgradeBubble(*billboard.bubbles);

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
