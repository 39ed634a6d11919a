/*
 * Registers one template for each ground in the island's plan and builds the ground's objects from
 * that plan. Land, walls and opening boards belong to the ground as a whole, while the two levels
 * of its surface hang side by side under one object. A nest also gets an upgrade board on the
 * first level and barriers on the second. Hooks run last, when these parts are in place.
 */
#include "content/world/GroundTemplates.h"

#include "app/Tags.h"
#include "content/island/IslandPlan.h"
#include "content/island/Land.h"
#include "content/world/ParkHooks.h"
#include "content/world/PriceBoards.h"
#include "engine/assets/Assets.h"
#include "world/grounds/GroundItemBarrierPresenter.h"
#include "world/grounds/GroundItemPresenter.h"
#include "world/grounds/GroundNames.h"

namespace Content {

using namespace Engine;
using namespace TWGame;
using namespace TWGame::TWConstant;
using Island::GroundPlan;

namespace {

void AddWalls(Object& walls, const GroundPlan& plan, GroundItemPresenter& presenter) {
    for (const Side side : kSides) {
        Object& group = walls.AddChild(SideName(side));
        Object& base = group.AddChild("Base");
        Object& collider = group.AddChild("Collider");
        Island::AddBaseWall(base, plan, side);
        Island::AddColliderWall(collider, side);
        // The presenter keeps both objects under their side, so it can reach the wall's base and
        // its collider separately.
        presenter.walls[side] = {.base = base, .collider = collider};
    }
}

void AddOpeningBoards(Object& boards, const GroundPlan& plan) {
    for (const Side side : kSides) {
        // A side without a board still gets its named group, left empty. Where there is a board,
        // the group carries the position and the board the turn.
        Object& group = boards.AddChild(SideName(side));
        if (const auto place = plan.boards.find(side); place != plan.boards.end())
            AddOpeningBoard(group.SetLocalPosition(place->second), Island::YawOf(side));
    }
}

/// A finished part of a nest is fenced off from the parts that are not finished yet.
void AddBarriers(Object& level2, const GroundPlan& plan, GroundItemBarrierPresenter& presenter) {
    for (const Side side : kSides) {
        const GroundPlan* neighbour = Service<Island::IslandPlan>().NestNeighbour(plan, side);
        if (!neighbour)
            continue;
        // Hangs under the second level, so it appears and goes with that level.
        Object& fence = level2.AddChild(fmt::format("Barrier{}", SideName(side)));
        Island::AddNestBarrier(fence, plan, side);
        // The neighbour's id goes with the fence, so the presenter can tell which part of the nest
        // it closes off.
        presenter.barriers.push_back({fence, neighbour->id});
    }
}

void BuildGround(Object& root, const GroundPlan& plan) {
    auto& presenter = root.Add<GroundItemPresenter>();
    Object& land = root.AddChild("Land");
    Island::AddLand(land, plan);
    for (const Vec3& point : plan.roadPoints)
        land.AddChild("RoadPoint", point).SetTag(LOGIC_ROAD_POINT_TAG);
    AddWalls(root.AddChild("Walls"), plan, presenter);
    AddOpeningBoards(root.AddChild(PRICE_BOARDS), plan);

    Object& surface = root.AddChild(SURFACE);
    Object& level1 = surface.AddChild(LEVEL1);
    Object& level2 = surface.AddChild(LEVEL2);
    // Made for every ground, but it stays without a board unless the ground is a nest.
    Object& upgrade = level1.AddChild(UNLOCK_TO_LV2);
    Island::AddLevel1(level1, plan);
    Island::AddLevel2(level2, plan);
    if (plan.nest) {
        AddUpgradeBoard(upgrade.SetLocalPosition(plan.nest->upgradeBoard));
        AddBarriers(level2, plan, root.Add<GroundItemBarrierPresenter>());
    }
    // The relic object is created here, empty, for hooks to fill.
    RunHooks(GroundParts{plan, root, level1, level2, surface.AddChild(RELIC)});
}

} // namespace

void RegisterGroundTemplates(Assets& assets) {
    // The plan is captured by reference, so the grounds must stay in place for as long as a
    // template may be built.
    for (const GroundPlan& plan : Service<Island::IslandPlan>().Grounds())
        assets.AddTemplate("Prefabs/Grounds/" + plan.id, [&plan](Object& root) { BuildGround(root, plan); });
}

} // namespace Content
