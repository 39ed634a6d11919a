/*
 * Builds the ways on and off a tile: piers, bridges and slopes. Each starts from a Deck, made by
 * PierOf or DeckOf, which pairs the ground it covers with a profile of heights along z. Planks,
 * treads and handrails are laid out flat and then warped by Deck::HeightAt, while BuildUnder draws
 * its walls from the same profile, so a change to the profile moves them together. Towers, cables
 * and mooring posts have fixed heights and do not follow it.
 */
#include "content/island/Crossings.h"

#include "content/island/Coast.h"
#include "content/island/Landscape.h"
#include "content/island/Paving.h"
#include "content/island/Scenery.h"
#include "engine/core/Random.h"

#include <cmath>

namespace Content::Island {
namespace {

using namespace Palette;

constexpr float kPierWidth = 8;
constexpr float kPierEnd = -17.5F;
constexpr float kPierHeight = 3.5F; ///< where the ships set their passengers down
constexpr float kLanding = 3.8F;    ///< level at the end of a bridge or a slope, for the next price board
constexpr float kBridgeCamber = 0.8F;
constexpr float kPlankWidth = 0.8F;
constexpr float kPlankThickness = 0.3F;
constexpr int kTerraces = 4;

/// Lifts what was built on y = 0 onto the deck.
auto OnDeck(const Deck& deck) {
    // The deck is held by reference and must outlive the returned function. The lift depends on z
    // alone, so a piece has to be turned and moved to its final z before it is warped.
    return [&deck](Vec3 point) { return point + Vec3(0, deck.HeightAt(point.z), 0); };
}

void LayPlanks(Model& model, const Deck& deck) {
    const Vec2 size = deck.area.Size();
    // Rounding down makes the planks slightly wider rather than narrower: 10.2 metres give 12
    // planks at a pitch of 0.85. A deck shorter than one plank gets none.
    const int planks = static_cast<int>(size.y / kPlankWidth);
    const float pitch = size.y / static_cast<float>(planks);
    for (int i = 0; i < planks; ++i) {
        // The remainder runs 0, 2, 1 and repeats, so neighbouring planks differ in shade: 0, 0.36,
        // then 0.18 of the way to Wood.
        const Color color = Engine::Lerp(WoodLight, Wood, 0.18F * static_cast<float>(i * 5 % 3));
        model.Box({size.x + (i % 2 == 0 ? 0.5F : 0.25F), kPlankThickness, pitch - 0.07F}, color)
            .At(deck.area.Center().x, -kPlankThickness, deck.area.min.y + pitch * (static_cast<float>(i) + 0.5F))
            .Warp(OnDeck(deck));
    }
}

/// A wall under the deck's profile, from `floor` up to `lift` above the deck.
Shape BuildUnder(Model& model, const Deck& deck, float width, float floor, float lift, Color color) {
    // The outline is drawn with z as its first coordinate: back along the floor from the far end,
    // then forward over the profile, which must therefore run in rising z to close without
    // crossing itself. The turn afterwards lays that first coordinate along z.
    std::vector<Vec2> outline{{deck.area.max.y, floor}, {deck.area.min.y, floor}};
    for (const Vec2& bend : deck.profile)
        outline.emplace_back(bend.x, bend.y + lift);
    return model.Extrude(outline, width, color).Turn(0, -90, 0);
}

/// One side of a bridge, along the z axis: two towers, the cable slung between them and a handrail.
void BuildBridgeSide(Model& model, const Deck& deck) {
    constexpr float kTower = 4.9F;
    constexpr float kTowerTop = 7.6F;
    model
        .Group([&] {
            model.Lathe({{1.1F, -0.5F}, {0.75F, 1.6F}}, Stone, 6).Dapple(0.05F);
            model.Cylinder(0.36F, kTowerTop, Red, 6);
            model.Cone(0.62F, 0.8F, Gold, 6).At(0, kTowerTop, 0);
        })
        .At(0, 0, kTower)
        .MirrorZ();
    model
        .Tube({{0, 3.2F, 8.6F}, {0, 4.9F, 6.6F}, {0, 7.2F, kTower}, {0, 5.7F, 2.5F}, {0, 5.3F, 0}}, 0.11F, 0.11F, Straw,
              4)
        .MirrorZ();
    // Splitting the rail at the towers puts a fence post at each of them: the outer 3.7 metres
    // make one bay and the middle 9.8 make three.
    const std::array<Span, 3> spans{{{-8.6F, -kTower}, {-kTower, kTower}, {kTower, 8.6F}}};
    for (const Span span : spans)
        BuildFence(model, span, 1.3F, {Red, Cream, Gold}).Turn(0, 90, 0).Warp(OnDeck(deck));
}

/// Rock that climbs beside a slope in wooded steps.
void BuildTerraces(Model& model, const GroundPlan& ground, Span across) {
    const Landscape& look = LandscapeNamed(ground.landscape);
    const Deck deck = DeckOf(ground);
    const float depth = kTileSize / kTerraces;
    const float width = across.to - across.from;
    Engine::Random random(ground.Seed() + static_cast<int>(width));
    for (int step = 0; step < kTerraces; ++step) {
        const float z = -kHalfTile + depth * (static_cast<float>(step) + 0.5F);
        // The height is read ahead of the step's middle, towards the climb, and taken slightly
        // lower than the deck there. It has to stay above 1.4, or the cliff box below would have
        // no height.
        const float top = deck.HeightAt(z + depth * 0.3F) - 0.15F;
        const Vec3 middle{(across.from + across.to) / 2, 0, z};
        model.Box({width, top - 1.4F, depth}, look.cliff).At(middle);
        // The stratum starts 0.1 below the top of the cliff box, and the turf 0.1 below the top of
        // the stratum, so no seam shows between them.
        model.Box({width, 1.1F, depth + 0.2F}, look.stratum).At(middle + Vec3(0, top - 1.5F, 0));
        model.Box({width + 0.1F, 0.5F, depth + 0.5F}, look.terrain.turf, 0.16F).At(middle + Vec3(0, top - 0.5F, 0));

        const Flora& flora = look.terrain.flora;
        const int spots = static_cast<int>(width / 2.2F);
        for (int spot = 0; spot < spots; ++spot) {
            // Trees take spots 1 and 5 on the first step, 0 and 4 on the second and 3 on the
            // third; the top step has none. Since these sums are odd, a tree stands where a low
            // plant would have been.
            const bool roomForTree = spots > 1 && (spot + step) % 4 == 1 && step + 1 < kTerraces;
            const auto& kinds = roomForTree ? flora.tall : (spot + step) % 2 == 0 ? flora.middling : flora.low;
            const float x = across.from + width * (static_cast<float>(spot) + 0.5F) / static_cast<float>(spots);
            Place(
                model,
                {std::string(random.Pick(kinds)), {x, z + random.Range(-1.0F, 1.0F)}, random.Range(0.0F, 360.0F), 0.9F},
                top);
        }
    }
}

} // namespace

// The profile needs at least two points with strictly rising z, or the division fails. Beyond
// either end the clamp holds the end's height. On a pier, z = -kHalfTile - 1 is halfway down its
// ramp and gives the mean of kPierHeight and kWalkHeight.
float Deck::HeightAt(float z) const {
    std::size_t next = 1;
    while (next + 1 < profile.size() && profile[next].x < z)
        ++next;
    const Vec2 from = profile[next - 1];
    const Vec2 to = profile[next];
    return Engine::Lerp(from.y, to.y, Engine::Clamp01((z - from.x) / (to.x - from.x)));
}

// The quay must have a pier, as value() throws without one; RailingGap checks before it asks. The
// deck stays level until two metres from the tile and then ramps to the walking height.
Deck PierOf(const GroundPlan& quay) {
    const float x = quay.pier.value();
    return {{{x - kPierWidth / 2, kPierEnd}, {x + kPierWidth / 2, -kHalfTile}},
            {{kPierEnd, kPierHeight}, {-kHalfTile - 2, kPierHeight}, {-kHalfTile, kWalkHeight}}};
}

// Any form but Slope gets the bridge's profile, and the ground must have a road. A slope climbs
// from its low edge at once, always towards positive z, and levels out for the landing; a bridge
// is level at both ends.
Deck DeckOf(const GroundPlan& ground) {
    constexpr float kLevelFrom = kHalfTile - kLanding;
    if (ground.form == Form::Slope) {
        constexpr float kTop = kWalkHeight + kPlateauRise;
        return {ground.roads.front(), {{-kHalfTile, kWalkHeight}, {kLevelFrom, kTop}, {kHalfTile, kTop}}};
    }
    constexpr float kCrown = kWalkHeight + kBridgeCamber;
    return {ground.roads.front(),
            {{-kHalfTile, kWalkHeight},
             {-kLevelFrom, kWalkHeight},
             {-1.6F, kCrown},
             {1.6F, kCrown},
             {kLevelFrom, kWalkHeight},
             {kHalfTile, kWalkHeight}}};
}

void BuildPier(Model& model, const GroundPlan& quay) {
    const Deck deck = PierOf(quay);
    LayPlanks(model, deck);
    model
        .Group([&] {
            const auto roped = [](int band, int) { return band == 1 ? Straw : WoodDark; };
            // The posts are set around x = 0 so that mirroring gives the other row; the whole
            // group moves to the pier's centre afterwards. Three a side stand at z = -17.2, -14
            // and -10.8.
            model.Lathe({{0.36F, -0.5F}, {0.36F, 3.7F}, {0.36F, 4}, {0.34F, 4.35F}}, roped, 5)
                .Top(WoodLight)
                .At(kPierWidth / 2, 0, kPierEnd + 0.3F)
                .Repeat(3, {0, 0, 3.2F})
                .Mirror();
            // The beam's top comes to 3.18, just under the planks, whose undersides are at 3.2 on
            // the level stretch.
            model.Box({kPierWidth, 0.5F, 6.6F}, WoodDark).At(0, kPierHeight - 0.82F, kPierEnd + 3.4F);
        })
        .At(deck.area.Center().x, 0, 0);
}

void BuildBridge(Model& model, const GroundPlan& ground) {
    const Deck deck = DeckOf(ground);
    LayPlanks(model, deck);
    // The order counts: the side is moved out to the deck's edge, mirrored about x = 0, and the
    // pair is then moved to the road. Mirroring after that last move would put the second side
    // away from the road.
    model.Group([&] { BuildBridgeSide(model, deck); })
        .At(deck.area.Size().x / 2 + 0.1F, 0, 0)
        .Mirror()
        .At(deck.area.Center().x, 0, 0);
}

void BuildSlope(Model& model, const GroundPlan& ground) {
    const Landscape& look = LandscapeNamed(ground.landscape);
    const Deck deck = DeckOf(ground);
    const Rect& road = deck.area;
    // The body stops 0.04 below the deck so that the treads lie clear above it, and its kerb
    // colour shows in the 0.16 gaps between them.
    BuildUnder(model, deck, road.Size().x, 0, -0.04F, look.kerb).At(road.Center().x, 0, 0);

    constexpr int kTreads = 14; // eleven on the climb and three on the landing
    constexpr float kTread = kTileSize / kTreads;
    for (int i = 0; i < kTreads; ++i) {
        const float z = road.min.y + kTread * static_cast<float>(i);
        LayPatch(model, {{road.min.x, z + 0.08F}, {road.max.x, z + kTread - 0.08F}}, 0,
                 i % 2 == 0 ? look.road : Shade(look.road, 0.95F))
            .Warp(OnDeck(deck));
    }
    for (const float x : {road.min.x, road.max.x})
        BuildUnder(model, deck, 0.6F, 0, 0.75F, look.stratum).Top(Cream).At(x, 0, 0);
    // Each strip beside the road is terraced by itself, and the walls, centred on the road's
    // edges, cover the joints.
    for (const Span across : Without({-kHalfTile, kHalfTile}, Span{road.min.x, road.max.x}))
        BuildTerraces(model, ground, across);
}

} // namespace Content::Island
