/*
 * Builds one side of a tile's shore, from the turf's edge to just below the waterline. Contours
 * lists heights and overhangs, Column turns them into one line of corners, and BuildCliff joins
 * neighbouring columns with faces. CoastModel groups the cliff, two rocks and, where NeedsRailing
 * allows it, a fence, and turns them together, so the builders work in the unturned edge's
 * coordinates. Random shapes are seeded from ground and side, so a tile comes out alike each time
 * it is built.
 */
#include "content/island/Coast.h"

#include "content/island/Crossings.h"
#include "content/island/IslandPlan.h"
#include "content/island/Scenery.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Content::Island {
namespace {

constexpr int kColumns = 7;
constexpr float kPostSpacing = 3.4F;
constexpr float kRailingHeight = 1.15F;
constexpr float kRailingInset = 0.2F;

/// One contour of a cliff, and the colour from it down to the next.
struct Contour {
    float y;
    float out;    ///< beyond the tile's edge
    float wobble; ///< the most by which it strays from that
    Color color;
};

// The list must run downwards, since each pair of neighbours bounds a band. On a plateau this
// needs the sea more than 5.95 below the origin, so that sea + 1.35 comes under -4.6. The last
// contour's colour is not drawn, as no band follows it.
std::vector<Contour> Contours(const GroundPlan& ground) {
    const Landscape& look = LandscapeNamed(ground.landscape);
    // The waterline is at world height 0; this is that height seen from the ground's origin, so -2
    // for an origin at 2.
    const float sea = -ground.Origin().y;
    std::vector<Contour> contours{{kTurfHeight, 0, 0, look.terrain.turf},
                                  {kTurfHeight - 0.12F, 0.42F, 0.14F, Palette::Shade(look.terrain.turf, 0.85F)},
                                  {kTurfHeight - 0.65F, 0.36F, 0.2F, look.cliff}};
    if (ground.onPlateau) {
        // Three contours are listed already, so 0.6 is the fourth, at index 3, and takes the
        // stratum; the colours then alternate down to cliff at -4.6, and the stratum added next
        // carries on the pattern.
        for (const float y : {0.6F, -1.2F, -2.6F, -4.6F})
            contours.push_back({y, 0.4F, 0.36F, contours.size() % 2 == 0 ? look.cliff : look.stratum});
    }
    contours.push_back({sea + 1.35F, 0.45F, 0.32F, look.stratum});
    contours.push_back({sea + 0.5F, 0.75F, 0.25F, look.beach});
    // From 0.75 out at 0.5 above the sea to 2.7 out at 0.3 below, the sand crosses the waterline
    // about 1.97 out. kBeachWidth is a separate constant and has to be adjusted along with these
    // two contours.
    contours.push_back({sea - 0.3F, 2.7F, 0.7F, look.beach});
    return contours;
}

/// The cliff's corners from top to bottom at one place. Without `random` they keep to the contours, so that the ends of
/// neighbouring cliffs meet.
std::vector<Vec3> Column(const std::vector<Contour>& contours, Vec2 edge, Vec2 outward, Engine::Random* random) {
    std::vector<Vec3> column;
    for (const Contour& contour : contours) {
        const auto stray = [&] { return random ? random->Range(-1.0F, 1.0F) * contour.wobble : 0; };
        const float out = contour.out + stray();
        // The two topmost contours get no rise, which keeps the turf's lip level however ragged
        // the rock below it is.
        const float rise = contour.y < contours[1].y ? stray() * 0.45F : 0;
        column.push_back(AtHeight(edge + outward * out + Vec2(stray(), 0), contour.y + rise));
    }
    return column;
}

// The pier and the neighbour's road matter on the Up and Down sides alone, because decks run along
// z. A neighbour that is not Plain must have a road, as its first one is read unchecked.
std::optional<Span> RailingGap(const GroundPlan& ground, Side side) {
    const GroundPlan* neighbour = Engine::Service<IslandPlan>().Neighbour(ground, side);
    const bool endOn = side == Side::Up || side == Side::Down;
    std::optional<Rect> way;
    if (side == Side::Down && ground.pier)
        way = PierOf(ground).area;
    else if (endOn && neighbour && neighbour->form != Form::Plain)
        way = neighbour->roads.front();
    if (!way)
        return std::nullopt;
    // Along may map the two ends in either order for a turned side, and a Span needs the smaller
    // first.
    const auto [from, to] = std::minmax({Along(side, way->min), Along(side, way->max)});
    return Span{from, to};
}

// A side without a neighbour gets a railing, and so does a plateau's side above lower ground; the
// lower ground's side facing that plateau does not.
bool NeedsRailing(const GroundPlan& ground, Side side) {
    const GroundPlan* neighbour = Engine::Service<IslandPlan>().Neighbour(ground, side);
    const bool underCliff = neighbour && neighbour->onPlateau && !ground.onPlateau;
    return !ground.nest && !underCliff;
}

void StrewBeach(Model& model, const GroundPlan& ground, Side side) {
    // Multiplying by four leaves room for the side: seed 7 uses 28 to 31 and seed 8 starts at 32,
    // as long as the sides count from 0 to 3.
    Engine::Random random(ground.Seed() * 4 + static_cast<int>(side));
    for (const float x : {-5.0F, 5.0F}) {
        const Placement rock{"rock",
                             {x + random.Range(-3.0F, 3.0F), kHalfTile + 1.5F},
                             random.Range(0.0F, 360.0F),
                             random.Range(0.6F, 1.2F)};
        Place(model, rock, -ground.Origin().y);
    }
}

} // namespace

// The gap must lie inside `whole`, as nothing is clipped: -10 to 10 less -2 to 3 gives -10 to -2
// and 3 to 10.
std::vector<Span> Without(Span whole, std::optional<Span> gap) {
    if (!gap)
        return {whole};
    return {{whole.from, gap->from}, {gap->to, whole.to}};
}

Shape BuildCliff(Model& model, const GroundPlan& ground, Side side) {
    const std::vector<Contour> contours = Contours(ground);
    Engine::Random random(ground.Seed() * 4 + static_cast<int>(side));
    std::vector<std::vector<Vec3>> columns;
    for (int i = 0; i <= kColumns; ++i) {
        const Vec2 edge{Engine::Lerp(-kHalfTile, kHalfTile, static_cast<float>(i) / kColumns), kHalfTile};
        columns.push_back(Column(contours, edge, {0, 1}, i == 0 || i == kColumns ? nullptr : &random));
    }
    // Two more columns swing round the corner, first diagonally and then facing along x. The last
    // one matches the first column of the next side once that is turned, which holds because
    // neither draws random numbers.
    columns.push_back(Column(contours, Vec2(kHalfTile), glm::normalize(Vec2(1)), nullptr));
    columns.push_back(Column(contours, Vec2(kHalfTile), {1, 0}, nullptr));

    return model.Group([&] {
        for (std::size_t i = 1; i < columns.size(); ++i) {
            const std::vector<Vec3>& left = columns[i - 1];
            const std::vector<Vec3>& right = columns[i];
            for (std::size_t band = 0; band + 1 < contours.size(); ++band)
                model.Face({left[band], left[band + 1], right[band + 1], right[band]}, contours[band].color)
                    .Dapple(band == 0 ? 0 : 0.035F);
        }
    });
}

Shape BuildFence(Model& model, Span span, float height, const FenceColors& colors) {
    const float length = span.to - span.from;
    // Bays stretch or shrink to fill the span: 12 metres make 3.53, rounded to 4 bays of 3 metres.
    // At least one is kept, or a short span would divide by zero.
    const int bays = std::max(1, static_cast<int>(std::round(length / kPostSpacing)));
    const float girth = 0.12F + height * 0.13F;
    return model.Group([&] {
        const auto capped = [&](int band, int) { return band == 0 ? colors.post : colors.cap; };
        model.Lathe({{girth, 0}, {girth, height}, {0, height + girth}}, capped, 4)
            .At(span.from, 0, 0)
            .Repeat(bays + 1, {length / static_cast<float>(bays), 0, 0});
        // Each bay's rails end inside its posts, apart from the next bay's, so that a fence drawn over the avatar fades
        // by the bay and not along the whole of its side.
        const float bay = length / static_cast<float>(bays);
        model.Box({bay - girth, height * 0.16F, girth * 0.6F}, colors.rail)
            .At(span.from + bay / 2, height * 0.3F, 0)
            .Repeat(2, {0, height * 0.38F, 0})
            .Repeat(bays, {bay, 0, 0});
    });
}

Model CoastModel(const GroundPlan& ground, Side side) {
    Model model;
    model
        .Group([&] {
            BuildCliff(model, ground, side);
            StrewBeach(model, ground, side);
            if (!NeedsRailing(ground, side))
                return;
            // The inset applies along the edge as well as in from it, so the railings of two
            // adjoining sides end on the same corner point.
            constexpr float kReach = kHalfTile - kRailingInset;
            for (const Span span : Without({-kReach, kReach}, RailingGap(ground, side)))
                BuildFence(model, span, kRailingHeight, LandscapeNamed(ground.landscape).railing)
                    .At(0, kTurfHeight, kReach);
        })
        .Turn(0, YawOf(side), 0);
    return model;
}

} // namespace Content::Island
