/*
 * Builds what a ground looks like, together with the colliders and walkways that go with it. A
 * Model gathers the looks while solids and floors are added straight to the parent, and the
 * finished model becomes one mesh. AddLand lays the base, but on a nest's ground it gives only the
 * floor and the walkways of its roads; AddLevel1 and AddLevel2 supply the looks there. Scenery is
 * planted after the rest of a model, since it gets what is left of a triangle budget. Outer fences
 * and the barriers inside a nest share AddNestFence, so they match.
 */
#include "content/island/Land.h"

#include "app/Layers.h"
#include "content/island/Coast.h"
#include "content/island/Crossings.h"
#include "content/island/Enclosure.h"
#include "content/island/IslandPlan.h"
#include "content/island/Landscape.h"
#include "content/island/Paving.h"
#include "content/island/Scatter.h"
#include "content/island/Scenery.h"
#include "content/kit/Models.h"
#include "content/scene/Solids.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sea.h"
#include "engine/scene/Object.h"

namespace Content::Island {
namespace {

using Engine::Object;

// The budgets cover a whole model, turf and fences included, not the scenery alone.
constexpr int kTileTriangles = 1800;
constexpr int kWildTriangles = 1000;
constexpr float kWallHeight = 24; ///< well above the top of a slope
constexpr float kWallThickness = kColliderWallThickness;
constexpr float kPoolOpacity = 0.62F;

/// No two grounds look alike, so their meshes are not shared.
Engine::MeshRenderer& Show(Object& parent, std::string name, const Model& model) {
    return parent.AddChild(std::move(name)).Add<Engine::MeshRenderer>(ToMesh(model));
}

void AddBlocker(Object& parent, const Rect& area) {
    // Centred at half its height, so the wall stands on the level of the ground's origin and ends
    // at 24.
    AddSolidBox(parent, "Blocker", AtHeight(area.Center(), kWallHeight / 2),
                {area.Size().x, kWallHeight, area.Size().y});
}

/// The strip of a side between two places along it, `depth` from the middle of the tile.
Rect Strip(Side side, Span span, float depth) {
    const Vec2 forward = Outward(Turned(side, 1));
    const Vec2 a = forward * span.from + Outward(side) * (depth - kWallThickness / 2);
    const Vec2 b = forward * span.to + Outward(side) * (depth + kWallThickness / 2);
    // On some sides these directions are negative, so the corners are sorted. At a depth of 8.89
    // the strip lies between 8.59 and 9.19 from the middle.
    return {glm::min(a, b), glm::max(a, b)};
}

/// Makes a deck a floor for the avatar and a road for visitors.
void AddDeck(Object& parent, const Deck& deck) {
    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;
    for (const Vec2& bend : deck.profile) {
        const auto left = static_cast<std::uint32_t>(points.size());
        // A bend keeps z in its x and the height in its y.
        points.emplace_back(deck.area.min.x, bend.y, bend.x);
        points.emplace_back(deck.area.max.x, bend.y, bend.x);
        // From the second bend on, two triangles join its points to the pair before: with left at
        // 2 they are 0, 2, 3 and 0, 3, 1. The bends must run from south to north, or the faces
        // turn over.
        if (left > 0)
            indices.insert(indices.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
    }
    AddSolidMesh(parent, "Deck", points, indices);
    AddWalkway(parent, TWGame::AgentTypes::kHumanoid, points, indices);
}

/// The ground view takes a quay's south wall away, so the quay and its pier are walled here instead: on either side of
/// the pier along the railing, where a side's wall would stand, and round the pier's end.
void AddPier(Object& parent, const GroundPlan& quay) {
    const Deck deck = PierOf(quay);
    const Rect& pier = deck.area;
    AddDeck(parent, deck);
    Object& shore = parent.AddChild(std::string(kShore));
    const float railing = pier.max.y + kWallThickness / 2;
    AddBlocker(shore, {{-kHalfTile, pier.min.y}, {pier.min.x, railing}});
    AddBlocker(shore, {{pier.max.x, pier.min.y}, {kHalfTile, railing}});
    // Closes the south end across the whole tile, so that it meets the blockers on both sides.
    AddBlocker(shore, {{-kHalfTile, pier.min.y - 1}, {kHalfTile, pier.min.y}});
}

void AddCrossing(Object& parent, Model& model, const GroundPlan& ground) {
    const Deck deck = DeckOf(ground);
    AddDeck(parent, deck);
    // The deck is the only floor here, so the walls fill all the space beside it.
    AddBlocker(parent, {Vec2(-kHalfTile), {deck.area.min.x, kHalfTile}});
    AddBlocker(parent, {{deck.area.max.x, -kHalfTile}, Vec2(kHalfTile)});
    if (ground.form == Form::Bridge)
        BuildBridge(model, ground);
    else
        BuildSlope(model, ground);
}

/// Scatters scenery until the model has that many triangles.
void Plant(Object& parent, Model& model, Scatter scatter, const Flora& flora, int triangles) {
    // Whatever the model already holds is taken off, so turf, plots and fences must be in it
    // first. The cast keeps the result signed: 1800 less 2000 is -200, not a huge number.
    for (const Placement& placement : scatter.Grow(flora, triangles - static_cast<int>(model.Triangles().size()))) {
        Place(model, placement, kTurfHeight + 0.04F);
        for (const Post& post : PostsOf(placement))
            AddSolidPost(parent, placement.kind, AtHeight(post.at, kWalkHeight + post.base), post.radius, post.height);
    }
}

void AddPlain(Object& parent, Model& model, const GroundPlan& ground) {
    // Centred at 1.5 and 3 high, which puts its top at walking height.
    AddSolidBox(parent, "Floor", {0, kWalkHeight / 2, 0}, {kTileSize, kWalkHeight, kTileSize});
    for (const Rect& road : ground.roads)
        AddWalkway(parent, TWGame::AgentTypes::kHumanoid, AtHeight(road.Center(), kWalkHeight), road.Size());
    // The looks of a nest's ground depend on its level, so they are left to AddLevel1 and
    // AddLevel2.
    if (ground.nest)
        return;
    const Landscape& landscape = LandscapeNamed(ground.landscape);
    LayTurf(model, landscape.terrain, kTurfHeight, ground.Seed());
    LayPlots(model, ground, landscape);
    LayRoads(model, ground, landscape);
    for (const RelicPlan& relic : ground.relics)
        Place(model, {"imprint", XZ(relic.at)}, kTurfHeight + 0.02F);
    if (ground.pier) {
        AddPier(parent, ground);
        BuildPier(model, ground);
    }
    Plant(parent, model, Scatter(ground, {}), landscape.terrain.flora, kTileTriangles);
}

void AddNestFence(Object& parent, Model& model, const GroundPlan& ground, Side side) {
    BuildEnclosure(model, ground, side);
    // These are the spans that were drawn, so a gateway in the fence is open in the collider too.
    // It reaches from 3 to 4.7, and a pool wall gets one just as high.
    for (const Span span : FenceSpans(ground, side)) {
        const Rect strip = Strip(side, span, kFenceLine);
        AddFence(parent, AtHeight(strip.Center(), kWalkHeight + kFenceHeight / 2),
                 {strip.Size().x, kFenceHeight, strip.Size().y});
    }
}

void AddPoolWater(Object& parent, const GroundPlan& ground) {
    Engine::MeshRenderer& water = Show(parent, "Water", PoolWaterModel(ground));
    water.materials = {Engine::MakeMaterial(
        {.shading = Engine::Shading::Water, .tint = Engine::kWhite.WithAlpha(kPoolOpacity), .translucent = true})};
}

} // namespace

void AddLand(Object& parent, const GroundPlan& ground) {
    Model model;
    if (ground.form == Form::Plain)
        AddPlain(parent, model, ground);
    else
        AddCrossing(parent, model, ground);
    // On a nest's ground the model is still empty here.
    if (!model.Triangles().empty())
        Show(parent, "Land", model);
    if (ground.form != Form::Bridge) {
        // Plain ground reaches out by its beach, while a slope ends at the tile's edge.
        const float reach = kHalfTile + (ground.form == Form::Plain ? kBeachWidth : 0);
        parent.Add<Engine::Shore>(std::vector<Rect>{{Vec2(-reach), Vec2(reach)}});
    }
}

void AddLevel1(Object& parent, const GroundPlan& ground) {
    if (!ground.nest)
        return;
    const Terrain wilderness = Wilderness(LandscapeNamed(ground.landscape));
    Model model;
    LayTurf(model, wilderness, kTurfHeight, ground.Seed());
    Plant(parent, model, Scatter(ground, {}), wilderness.flora, kWildTriangles);
    Show(parent, "Wilderness", model);
}

void AddLevel2(Object& parent, const GroundPlan& ground) {
    if (!ground.nest)
        return;
    const Habitat& habitat = HabitatNamed(ground.nest->terrain);
    const Rect& pen = ground.nest->pen;
    Model model;
    // Above the wilderness, over which it is shown as a preview.
    LayTurf(model, habitat.terrain, kTurfHeight + 0.05F, ground.Seed() + 1);
    // Sides shared with the same nest are left out, as AddNestBarrier fences those separately.
    for (const Side side : OuterSides(ground))
        AddNestFence(parent, model, ground, side);
    Plant(parent, model, Scatter(ground, pen), habitat.terrain.flora, kTileTriangles);
    Show(parent, "Habitat", model);
    AddWalkway(parent, TWGame::AgentTypes::kDinosaur, AtHeight(pen.Center(), kWalkHeight), pen.Size());
    if (habitat.flooded)
        AddPoolWater(parent, ground);
}

void AddNestBarrier(Object& barrier, const GroundPlan& ground, Side side) {
    Model model;
    AddNestFence(barrier, model, ground, side);
    Show(barrier, "Fence", model);
}

void AddBaseWall(Object& wall, const GroundPlan& ground, Side side) {
    if (ground.form == Form::Plain)
        Show(wall, "Coast", CoastModel(ground, side));
}

bool HasEdgeWall(const GroundPlan& ground, Side side) {
    if (side == Side::Down && ground.pier)
        return false;
    const GroundPlan* neighbour = Engine::Service<IslandPlan>().Neighbour(ground, side);
    return !neighbour || neighbour->onPlateau != ground.onPlateau;
}

void AddColliderWall(Object& wall, Side side) {
    // Runs the full length of the side, with no gap for a gateway.
    AddBlocker(wall, Strip(side, {-kHalfTile, kHalfTile}, kHalfTile));
}

} // namespace Content::Island
