/*
 * Closes in a nest's ground with fences and gateposts or with a pool wall, and lays the water of a
 * flooded nest. What lies next door shapes it all: where the same nest goes on, fence runs and
 * water reach the tile's edge, and elsewhere they stop at the fence line. FenceSpans gives the
 * stretches of a side, and BuildEnclosure draws them in a space whose x runs along that side
 * before moving them into place.
 */
#include "content/island/Enclosure.h"

#include "content/island/IslandPlan.h"
#include "content/island/Landscape.h"
#include "content/island/Paving.h"
#include "engine/core/Runtime.h"

namespace Content::Island {
namespace {

using namespace Palette;

constexpr float kGatewayWidth = 5;
constexpr float kPoolWallHeight = kPoolDepth + 0.3F;
constexpr float kPoolWallThickness = 0.8F;

bool IsOuter(const GroundPlan& ground, Side side) {
    return Engine::Service<IslandPlan>().NestNeighbour(ground, side) == nullptr;
}

// An entrance at 2 along its side gives a gateway from -0.5 to 4.5. Other sides have none. The
// ground must have a nest.
std::optional<Span> Gateway(const GroundPlan& ground, Side side) {
    const std::optional<NestEntrance>& entrance = ground.nest->entrance;
    if (!entrance || entrance->side != side)
        return std::nullopt;
    const float middle = Along(side, XZ(entrance->at));
    return Span{middle - kGatewayWidth / 2, middle + kGatewayWidth / 2};
}

/// A stone pillar with an egg on top.
Shape BuildGatepost(Model& model, Color accent) {
    return model.Group([&] {
        model.Box({1.15F, 2.1F, 1.15F}, StoneLight).Taper(0.88F);
        model.Box({1.35F, 0.35F, 1.35F}, accent).At(0, 2.1F, 0);
        const auto banded = [&](int band, int side) { return band == 1 && side % 2 == 0 ? accent : Cream; };
        model.Lathe({{0.3F, 0}, {0.55F, 0.35F}, {0.54F, 0.7F}, {0.34F, 1.15F}, {0, 1.35F}}, banded, 8).At(0, 2.45F, 0);
    });
}

void BuildPoolWall(Model& model, Span span, const FenceColors& colors) {
    const float length = span.to - span.from;
    const float middle = span.from + length / 2;
    // Wall and coping together are 1.05 high. On the turf at 2.92 that ends at 3.97, just above
    // the water at 3.75.
    model.Box({length, kPoolWallHeight - 0.2F, kPoolWallThickness - 0.15F}, colors.rail).At(middle, 0, 0);
    model.Box({length, 0.2F, kPoolWallThickness}, colors.post).At(middle, kPoolWallHeight - 0.2F, 0);
    // Steps of a third put the first and last of the four posts on the ends: from -8.49 to 8.49
    // they are 5.66 apart.
    model.Box({1, kPoolWallHeight + 0.25F, 1}, colors.post)
        .Top(colors.cap)
        .At(span.from, 0, 0)
        .Repeat(4, {length / 3, 0, 0});
}

} // namespace

std::vector<Side> OuterSides(const GroundPlan& ground) {
    std::vector<Side> sides;
    for (const Side side : kSides) {
        if (IsOuter(ground, side))
            sides.push_back(side);
    }
    return sides;
}

std::vector<Span> FenceSpans(const GroundPlan& ground, Side side) {
    // A fence that goes on along the next tile runs right up to it.
    const auto reach = [&](int quarters) { return IsOuter(ground, Turned(side, quarters)) ? kFenceLine : kHalfTile; };
    const bool flooded = HabitatNamed(ground.nest->terrain).flooded;
    return Without({-reach(-1), reach(1)}, flooded ? std::nullopt : Gateway(ground, side));
}

void BuildEnclosure(Model& model, const GroundPlan& ground, Side side) {
    const Habitat& habitat = HabitatNamed(ground.nest->terrain);
    // The move out to the fence line comes before the turn, which then swings the whole side round
    // the tile's middle.
    model
        .Group([&] {
            for (const Span span : FenceSpans(ground, side)) {
                if (habitat.flooded)
                    BuildPoolWall(model, span, habitat.fence);
                else
                    BuildFence(model, span, kFenceHeight, habitat.fence);
            }
            // The second post is one gateway width further on, so it lands on the gateway's other
            // end.
            if (const std::optional<Span> gateway = Gateway(ground, side))
                BuildGatepost(model, habitat.fence.cap).At(gateway->from, 0, 0).Repeat(2, {kGatewayWidth, 0, 0});
        })
        .At(0, kTurfHeight, kFenceLine)
        .Turn(0, YawOf(side), 0);
}

Model PoolWaterModel(const GroundPlan& ground) {
    const auto reach = [&](Side side) { return IsOuter(ground, side) ? kFenceLine : kHalfTile; };
    Model model;
    LayPatch(model, {{-reach(Side::Left), -reach(Side::Down)}, {reach(Side::Right), reach(Side::Up)}},
             kWalkHeight + kPoolDepth, Sea);
    return model;
}

} // namespace Content::Island
