/*
 * Lays thin upward faces over a tile, each layer at its own height so that no two fight for the
 * same depth. Around kWalkHeight they stack as gravel (-0.04), chalk marks (-0.025), the roads'
 * base (-0.015) and slabs (0), so a road covers a plot that it overlaps. Random draws are seeded
 * by the caller or the ground, which makes a tile come out the same each time. LayRoads needs the
 * IslandPlan service when a road reaches the tile's edge, because the kerb there depends on the
 * next tile.
 */
#include "content/island/Paving.h"

#include "content/island/IslandPlan.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Content::Island {
namespace {

constexpr int kPatches = 7;
constexpr float kPatchLift = 0.004F; ///< of each patch over the one before
// Nine whole slabs span a tile, so the pattern runs on unbroken from one tile to the next.
constexpr float kSlabSize = kTileSize / 9;
constexpr float kSlabJoint = 0.05F;
constexpr float kInlayChance = 0.1F;
constexpr float kKerbWidth = 0.36F;
constexpr float kKerbHeight = 0.26F;
constexpr float kHair = 0.02F;

bool IsPaved(const std::vector<Rect>& roads, Vec2 point) {
    return std::ranges::any_of(roads, [&](const Rect& road) { return road.Contains(point); });
}

/// The slabs lie on one grid for the whole island, cut to the roads' edges.
void LaySlabs(Model& model, const GroundPlan& ground, const Landscape& landscape) {
    Engine::Random random(ground.Seed());
    // Adding a ninth of a tile nine times may end a rounding error short of kHalfTile; the slack
    // of kHair stops a tenth row there.
    for (float z = -kHalfTile; z < kHalfTile - kHair; z += kSlabSize) {
        for (float x = -kHalfTile; x < kHalfTile - kHair; x += kSlabSize) {
            // The shrunken slabs leave gaps through which the base from LayRoads shows as joints.
            const Rect slab = Rect{{x, z}, {x + kSlabSize, z + kSlabSize}}.Expanded(-kSlabJoint);
            // Both draws are made for each slab, paved or not, so changing a road leaves the
            // colours of the other slabs alone. Pieces of one slab on two crossing roads also
            // match.
            const Color stone = random.Value() < kInlayChance ? landscape.inlay : landscape.road;
            const Color color = Palette::Shade(stone, random.Range(0.97F, 1.03F));
            for (const Rect& road : ground.roads) {
                if (const Rect piece = slab.Intersection(road); !piece.IsEmpty())
                    LayPatch(model, piece, kWalkHeight, color);
            }
        }
    }
}

/// Kerbs the stretches of one edge of a road that meet turf, on this tile or the next.
void LayKerb(Model& model, const GroundPlan& ground, const Rect& road, Side side, Color color) {
    const Vec2 outward = Outward(side);
    const Vec2 forward = Outward(Turned(side, 1));
    // How far this edge lies from the tile's centre. For a road from x = -2 to 2 and an outward
    // direction of (1, 0), the products are -2 and 2, so the depth is 2.
    const float depth = std::max(glm::dot(road.min, outward), glm::dot(road.max, outward));
    std::vector<Rect> roads = ground.roads;
    if (depth > kHalfTile - kHair) {
        const GroundPlan* next = Engine::Service<IslandPlan>().Neighbour(ground, side);
        // Without a plain neighbour that has no nest, an edge on the tile's border gets no kerb at
        // all.
        if (!next || next->nest || next->form != Form::Plain)
            return;
        // The neighbour's roads are in its own coordinates, so they are shifted by one tile into
        // these.
        for (const Rect& onward : next->roads)
            roads.push_back({onward.min + outward * kTileSize, onward.max + outward * kTileSize});
    }
    // The braced list makes std::minmax return copies; its two-argument form would return
    // references to temporaries that are already gone.
    const auto [start, end] = std::minmax({Along(side, road.min), Along(side, road.max)});
    // Between two neighbouring cuts the paving can't change, so one test in the middle settles a
    // stretch. An edge from -9 to 9 met by a road from -2 to 2 is cut at -9, -2, 2 and 9, and only
    // the stretch around 0 goes without a kerb. The road itself is in `roads`, so the set is never
    // empty.
    std::set<float> cuts;
    for (const Rect& other : roads)
        cuts.insert({std::clamp(Along(side, other.min), start, end), std::clamp(Along(side, other.max), start, end)});

    for (auto to = std::next(cuts.begin()); to != cuts.end(); ++to) {
        const float from = *std::prev(to);
        const float middle = (from + *to) / 2;
        if (IsPaved(roads, outward * (depth + kHair) + forward * middle))
            continue;
        // The extra width carries the kerb half a width past each end, to close the corners. The
        // box is placed as if the side faced +z and then turned about the tile's centre, so At
        // must come before Turn.
        model.Box({*to - from + kKerbWidth, kKerbHeight, kKerbWidth}, color)
            .At(middle, kTurfHeight, depth)
            .Turn(0, YawOf(side), 0);
    }
}

} // namespace

Shape LayPatch(Model& model, const Rect& area, float y, Color color) {
    // Counter-clockwise as seen from above; the reverse order would turn the face downwards. The
    // rectangle's y is the model's z.
    return model.Face({{area.min.x, y, area.min.y},
                       {area.min.x, y, area.max.y},
                       {area.max.x, y, area.max.y},
                       {area.max.x, y, area.min.y}},
                      color);
}

void LayTurf(Model& model, const Terrain& terrain, float y, int seed) {
    LayPatch(model, {Vec2(-kHalfTile), Vec2(kHalfTile)}, y, terrain.turf);
    Engine::Random random(seed);
    for (int patch = 1; patch <= kPatches; ++patch) {
        const float radius = random.Range(1.6F, 3.4F);
        // The disc stays 1.15 radii from the tile's edge, which leaves room for the 0.13 by which
        // Roughen may push its rim out.
        const float room = kHalfTile - radius * 1.15F;
        const Color color = Engine::Lerp(terrain.turf, patch % 2 == 0 ? terrain.darkPatch : terrain.lightPatch, 0.7F);
        const Vec3 at{random.Range(-room, room), y + kPatchLift * static_cast<float>(patch), random.Range(-room, room)};
        // The zero height scale presses the roughened disc flat, so that the layers stay
        // kPatchLift apart and don't cut through each other.
        model.Disc(radius, color, 10)
            .Roughen(radius * 0.13F, seed + patch)
            .Scale(1, 0, 0.8F)
            .Turn(0, random.Range(0.0F, 180.0F), 0)
            .At(at);
    }
}

void LayRoads(Model& model, const GroundPlan& ground, const Landscape& landscape) {
    for (const Rect& road : ground.roads) {
        // Crossing roads share one height and colour here, so their overlap doesn't show.
        LayPatch(model, road, kWalkHeight - 0.015F, Engine::Lerp(landscape.road, landscape.kerb, 0.7F));
        for (const Side side : kSides)
            LayKerb(model, ground, road, side, landscape.kerb);
    }
    LaySlabs(model, ground, landscape);
}

void LayPlots(Model& model, const GroundPlan& ground, const Landscape& landscape) {
    constexpr float kMarkInset = 0.55F;
    constexpr float kMarkLength = 1.3F;
    constexpr float kMarkWidth = 0.22F;
    for (const Rect& plot : ground.plots) {
        // Only the plot's centre decides: a plot that a road merely clips is still laid.
        if (IsPaved(ground.roads, plot.Center()))
            continue;
        const Color gravel = Engine::Lerp(Palette::SandDark, landscape.terrain.turf, 0.22F);
        LayPatch(model, plot, kWalkHeight - 0.04F, gravel);
        const Vec2 corner = plot.Size() / 2.0F - kMarkInset;
        // One corner is drawn about the origin and mirrored into the other three, so the move to
        // the plot has to come last. A plot of 8 by 6 has its corner marks at (3.45, 2.45) from
        // the centre.
        model
            .Group([&] {
                LayPatch(model, {corner - Vec2(kMarkLength, kMarkWidth), corner}, 0, Palette::Cream);
                LayPatch(model, {corner - Vec2(kMarkWidth, kMarkLength), corner}, 0, Palette::Cream);
            })
            .Mirror()
            .MirrorZ()
            .At(AtHeight(plot.Center(), kWalkHeight - 0.025F));
    }
}

} // namespace Content::Island
