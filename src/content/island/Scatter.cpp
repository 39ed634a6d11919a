/*
 * Fills a tile by trial: it draws random places and keeps those that pass every test. The
 * constructor first records what is in use on this tile and on neighbours at the same level, and
 * which sides are walled; Grow then sows tall, middling and low kinds in that order. All three
 * passes share the list of placed things, the triangle count and the random sequence, so an
 * earlier pass limits the later ones, and reordering them changes the whole tile. The IslandPlan
 * service must be there before a Scatter is made.
 */
#include "content/island/Scatter.h"

#include "content/avatar/Avatar.h"
#include "content/island/IslandPlan.h"
#include "content/island/Land.h"
#include "content/island/Scenery.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace Content::Island {
namespace {

constexpr int kTries = 260;
constexpr int kMostTall = 4;
constexpr int kMostMiddling = 12;
constexpr int kMostLow = 34;
constexpr int kMostLowInPen = 8;    ///< a small dinosaur is lost among more
constexpr float kTallShare = 0.42F; ///< of the triangles
constexpr float kTallAndMiddlingShare = 0.74F;
constexpr float kEdgeMargin = 0.5F;
constexpr float kRelicSize = 5;
constexpr float kLowestTall = 3;
constexpr float kPenVerge = 0.6F; ///< the rim of a pen, where shrubs may stand
constexpr float kTreeToPen = 1.5F;
constexpr float kCrownGap = 3.4F;
constexpr float kCrownHeight = 0.8F;      ///< as a share of a tree's height
// This is 1 / tan 40°: something 5 high hides the ground up to 5.95 behind it.
constexpr float kHiddenPerHeight = 1.19F; ///< the camera looks north and 40 degrees down
// The wall is centred on the tile's edge, so its inner face lies half a thickness further in.
constexpr float kWallInside = kHalfTile - kColliderWallThickness / 2;

/// Whether the gap between two things that stop her, a trunk, the foot of a rock or the wall along the tile's edge, is
/// open but too narrow for her: walking along the coast she was caught between the wall and a trunk by it.
bool Catches(float gap) {
    // A gap of zero or less is closed, and nobody can walk into it, so touching or overlapping
    // posts are fine.
    return gap > 0 && gap < kRoomToPass;
}

float Distance(const Rect& rect, Vec2 point) {
    // Clamping finds the rectangle's nearest point. A point inside is its own nearest, so its
    // distance is 0 and AnyWithin accepts it for any positive distance.
    return glm::distance(point, glm::clamp(point, rect.min, rect.max));
}

bool AnyWithin(const std::vector<Rect>& rects, Vec2 point, float distance) {
    return std::ranges::any_of(rects, [&](const Rect& rect) { return Distance(rect, point) < distance; });
}

int TrianglesOf(const Placement& placement) {
    return static_cast<int>(SceneryNamed(placement.kind).model.Triangles().size());
}

// Gives the spots in the ground's own coordinates; Survey shifts them for a neighbour.
std::vector<Rect> SpotsInUse(const GroundPlan& ground) {
    std::vector<Rect> spots = ground.roads;
    spots.insert(spots.end(), ground.plots.begin(), ground.plots.end());
    const auto keep = [&](Vec3 at, float size) { spots.push_back(Rect::FromCenter(XZ(at), Vec2(size))); };
    for (const Vec3& clearing : ground.clearings)
        keep(clearing, kPadSize);
    for (const auto& [side, board] : ground.boards)
        keep(board, kPadSize);
    for (const RelicPlan& relic : ground.relics)
        keep(relic.at, kRelicSize);
    if (ground.nest)
        keep(ground.nest->upgradeBoard, kPadSize);
    if (ground.nest && ground.nest->entrance)
        keep(ground.nest->entrance->at, kPadSize + 2);
    return spots;
}

} // namespace

Scatter::Scatter(const GroundPlan& ground, Rect pen) : random_(ground.Seed()), pen_(pen), placed_(ground.props) {
    Survey(ground, Vec2(0));
    for (const Side side : kSides) {
        const GroundPlan* neighbour = Engine::Service<IslandPlan>().Neighbour(ground, side);
        // Things near the border could cover or hide a neighbour's roads and boards, so those
        // count too. A neighbour on another level is left out, and its side is checked for a wall
        // instead.
        if (neighbour && neighbour->onPlateau == ground.onPlateau)
            Survey(*neighbour, Outward(side) * kTileSize);
        else if (HasEdgeWall(ground, side))
            walled_.push_back(side);
    }
    // The ground's own props draw on the same triangle budget as the flora.
    for (const Placement& prop : placed_)
        spent_ += TrianglesOf(prop);
}

std::vector<Placement> Scatter::Grow(const Flora& flora, int triangles) {
    // Kept before sowing starts, because `spent_` grows with each pass. With 1000 triangles of
    // props and a limit of 6000, the ceilings are 3100, 4700 and 6000. They are running totals, so
    // what the tall kinds leave over goes to the next pass. If the props alone exceed the limit,
    // nothing is sown.
    const int props = spent_;
    const auto share = [&](float part) {
        return props + static_cast<int>(static_cast<float>(triangles - props) * part);
    };
    Sow(flora.tall, kMostTall, 0, share(kTallShare));
    Sow(flora.middling, kMostMiddling, 0, share(kTallAndMiddlingShare));
    Sow(flora.low, kMostLow, kMostLowInPen, triangles);
    return placed_;
}

void Scatter::Survey(const GroundPlan& ground, Vec2 offset) {
    for (const Rect& spot : SpotsInUse(ground)) {
        taken_.push_back({spot.min + offset, spot.max + offset});
        // Whatever is taken must also stay visible; the pen below is only added to the view, so
        // that low things can still grow in it.
        inView_.push_back(taken_.back());
    }
    for (const Rect& plot : ground.plots)
        plots_.push_back({plot.min + offset, plot.max + offset});
    if (ground.nest)
        inView_.push_back(Rect{ground.nest->pen.min + offset, ground.nest->pen.max + offset}.Expanded(-1));
}

void Scatter::Sow(const std::vector<std::string_view>& kinds, int most, int mostInPen, int triangles) {
    if (kinds.empty())
        return;
    // The kinds take turns, so that a tile with room for three trees gets three different ones.
    const int first = random_.Range(0, static_cast<int>(kinds.size()));
    int roomInPen = mostInPen;
    // The kind moves on only after a success; a failed try keeps the kind and draws a new place,
    // turn and size. The limit on tries ends the loop on a crowded tile.
    for (int tries = 0, sown = 0; tries < kTries && sown < most; ++tries) {
        // Braces evaluate from left to right, which fixes the order of the draws; as arguments of
        // an ordinary call they could come in another order and give another tile.
        const Placement candidate{std::string(kinds[(first + sown) % kinds.size()]),
                                  {random_.Range(-kHalfTile, kHalfTile), random_.Range(-kHalfTile, kHalfTile)},
                                  random_.Range(0.0F, 360.0F),
                                  random_.Range(0.85F, 1.2F)};
        const bool inPen = !pen_.IsEmpty() && pen_.Expanded(-kPenVerge).Contains(candidate.at);
        // The tall and middling passes start with no room in the pen, so their kinds can stand no
        // further in than its rim.
        if (inPen && roomInPen == 0)
            continue;
        if (spent_ + TrianglesOf(candidate) > triangles || !Fits(candidate) || HidesSomething(candidate))
            continue;
        placed_.push_back(candidate);
        spent_ += TrianglesOf(candidate);
        ++sown;
        if (inPen)
            --roomInPen;
    }
}

bool Scatter::Fits(const Placement& candidate) const {
    const Scenery& scenery = SceneryNamed(candidate.kind);
    const float radius = scenery.radius * candidate.scale;
    const float farthest = std::max(std::abs(candidate.at.x), std::abs(candidate.at.y));
    // Only 0.7 of the radius has to clear the margin, so the outermost leaves may reach into it.
    // With a radius of 2, the centre stays 0.5 + 1.4 = 1.9 from the tile's edge.
    if (farthest + radius * 0.7F > kHalfTile - kEdgeMargin || AnyWithin(taken_, candidate.at, radius))
        return false;
    const std::vector<Post> posts = PostsOf(candidate);
    for (const Post& post : posts) {
        for (const Side side : walled_) {
            // The distance from the post's surface to the wall's inner face.
            if (Catches(kWallInside - glm::dot(post.at, Outward(side)) - post.radius))
                return false;
        }
    }
    // Judged by the unscaled model, so all plants of a kind are treated alike whatever their size.
    const bool tall = scenery.height > kLowestTall;
    // The ground radius may be that of a trunk, so the wider crown is tested against the plots as
    // well.
    if (tall && AnyWithin(plots_, candidate.at, scenery.reach * candidate.scale * 0.7F))
        return false;
    if (tall && !pen_.IsEmpty() && pen_.Expanded(kTreeToPen).Contains(candidate.at))
        return false;
    return std::ranges::none_of(placed_, [&](const Placement& other) {
        const Scenery& otherScenery = SceneryNamed(other.kind);
        const bool bothTall = tall && otherScenery.height > kLowestTall;
        // Two spires at full size need 1.2 + 1.2 = 2.4 for their feet, but as both are tall they
        // are kept 3.4 apart.
        const float gap = std::max(radius + otherScenery.radius * other.scale, bothTall ? kCrownGap : 0);
        if (glm::distance(candidate.at, other.at) < gap)
            return true;
        // Things whose ground circles are clear of each other may still have posts that leave a
        // narrow gap, so each pair of posts is measured.
        return std::ranges::any_of(PostsOf(other), [&](const Post& theirs) {
            return std::ranges::any_of(posts, [&](const Post& ours) {
                return Catches(glm::distance(ours.at, theirs.at) - ours.radius - theirs.radius);
            });
        });
    });
}

bool Scatter::HidesSomething(const Placement& candidate) const {
    const Scenery& scenery = SceneryNamed(candidate.kind);
    if (scenery.height < kLowestTall)
        return false;
    // How far behind its foot the crown covers the ground: a height of 5 at scale 1 gives 5 × 0.8
    // × 1.19 = 4.76. A circle of 0.6 of the crown's reach is tested there, towards +z, which is
    // away from the camera.
    const float behind = scenery.height * candidate.scale * kCrownHeight * kHiddenPerHeight;
    return AnyWithin(inView_, candidate.at + Vec2(0, behind), scenery.reach * candidate.scale * 0.6F);
}

} // namespace Content::Island
