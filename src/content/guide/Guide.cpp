#include "content/guide/Guide.h"

#include "app/Tags.h"
#include "content/guide/GuideArrow.h"
#include "content/scene/Solids.h"
#include "content/world/DoorstepReach.h"
#include "content/world/ParkHooks.h"
#include "economy/gates/TicketGateManager.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "visitors/guide/ArrowGuiderPointPresenter.h"
#include "visitors/guide/ArrowNavigationHelper.h"
#include "visitors/guide/ArrowNavigationPointPresenter.h"
#include "world/constructions/ConstructionItemPresenter.h"
#include "world/grounds/GroundManager.h"

namespace Content {

using namespace Engine;
using namespace TWGame;

namespace {

using Steps = ArrowGuideManager;

constexpr char kFirstQuayID[] = "Ground_0_0";
constexpr Vec3 kArrivalVolume{2, 3, 2};

void AddMarker(Object& parent, std::string_view step, Vec3 position) {
    parent.AddChild(std::string(step), position).Add<ArrowGuiderPointPresenter>(step);
}

/// A point at a doorstep is reached wherever the doorstep takes her, as the arrow's pointer has her at its goal there:
/// its own small volume missed one who stopped in a nest's gateway as she came up from the gate, with the nest's panel
/// open over her, and the arrow pointed back at the doorstep as she walked on into the pen.
class ReachedOnTheDoorstep : public Component {
public:
    void FixedUpdate() override {
        auto& point = GetObject().Require<ArrowNavigationPointPresenter>();
        if (point.IsGuiding() && DoorstepReach::IsAvatarAt(GetObject().Position()))
            point.TryDismissArrow();
    }
};

void AddNavigationPoint(Object& parent, const std::string& pointID, Vec3 position) {
    Object& point = AddVolume(parent, pointID, TWConstant::ARROW_NAVIGATION_POINT_TAG, position, kArrivalVolume);
    point.Add<ArrowNavigationPointPresenter>(pointID).isReachedBeside = [&point] {
        return DoorstepReach::IsAvatarAt(point.Position());
    };
    point.Add<ReachedOnTheDoorstep>();
}

// The last step has no marker: the beginner protection points at whatever is cheapest by then.
void MarkGround(const GroundParts& ground) {
    const Island::GroundPlan& plan = ground.plan;
    if (plan.id == kFirstQuayID) {
        AddMarker(ground.root, Steps::GUIDE_1, plan.boards.at(Side::Up));
    } else if (plan.id == GroundManager::GROUND_1_0_ID) {
        AddMarker(ground.root, Steps::GUIDE_3, plan.boards.at(Side::Up));
    } else if (plan.id == GroundManager::GROUND_2_0_ID) {
        const Vec3 doorstep = plan.nest.value().entrance.value().at;
        AddMarker(ground.root, Steps::GUIDE_4, plan.relics.at(0).at);
        AddMarker(ground.root, Steps::GUIDE_5, plan.nest->upgradeBoard);
        AddMarker(ground.root, Steps::GUIDE_6, doorstep);
        AddMarker(ground.root, Steps::GUIDE_7, plan.boards.at(Side::Right));
        AddMarker(ground.root, Steps::GUIDE_9, doorstep);
    } else if (plan.id == GroundManager::GROUND_2_1_ID) {
        AddMarker(ground.root, Steps::GUIDE_8, plan.nest.value().upgradeBoard);
    }
}

void MarkGate(const BuildingParts& gate) {
    const Object& board = gate.root.Child(ConstructionItemPresenter::Keys::TRIGGER_CONTAINER);
    AddMarker(gate.root, Steps::GUIDE_2, board.LocalPosition());
    AddMarker(gate.root, Steps::GUIDE_10, Ref(gate.interactionTrigger)->LocalPosition());
}

// A point is there only once its place is, so that nobody is sent out to sea.
void AddNestPoint(const GroundParts& ground) {
    if (const auto& nest = ground.plan.nest; nest && nest->entrance)
        AddNavigationPoint(ground.level2, ArrowNavigationHelper::NestPointID(nest->id), nest->entrance->at);
}

} // namespace

void RegisterGuide() {
    ExtendParkScene([](const SceneParts& scene) { AddGuideArrow(scene.avatar); });
    ExtendGrounds(MarkGround);
    ExtendGrounds(AddNestPoint);
    ExtendBuilding(TicketGateManager::kFirstGateID, MarkGate);
    ExtendBuildings(FunctionType::ResearchCenter, [](const BuildingParts& centre) {
        AddNavigationPoint(centre.root, ArrowNavigationPointPresenter::RESEARCH_CENTER_POINT_ID, {});
    });
}

} // namespace Content
