#include "content/buildings/parts/SolidFit.h"

#include "content/avatar/Avatar.h"
#include "content/buildings/parts/Fittings.h"
#include "content/island/Scenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace Content::Buildings {
namespace {

// The heights above the plot's floor at which the avatar's body meets a piece, in thin bands, each stopped by a solid
// of its own as wide as the piece is drawn across the band: a lantern stops her at its post and higher up at its lamp,
// a hat stand at each hat, a shrub as it swells and narrows. Below the first she steps onto what is drawn; above the
// last only her head and hat are, and the band below reaches up to the piece's top.
constexpr float kFirstBand = 0.3f;
constexpr float kBand = 0.15f;
constexpr int kBandCount = 12;
// Bands whose solids differ by less than this, in their middles and their sizes, share one, as the post of a lantern.
constexpr float kAlike = 0.06f;
// Where the piece is felt for, at the edges of a band and between them no farther apart than this.
constexpr float kSliceStep = 0.075f;
constexpr float kSliceGap = 1e-3f; ///< from the edges of a band
// How far a box's corner may stand out of what is drawn, as the bevel of a crate's edge.
constexpr float kCornerGive = 0.03f;
constexpr float kRoundShape = 1.5f; ///< the most that one side of the box round a round piece is longer than the other
constexpr float kThinnest = 0.1f;   ///< across, of a solid worth having: she passes the tip of what is thinner
constexpr float kBrim = 1.6f;       ///< how much wider than the post that it stands out from a brim is, at the least
// A box keeps this far inside the box round the piece, where a piece's edges are rounded.
constexpr float kInset = 0.04f;
constexpr float kNarrowerStep = 0.02f; ///< of its width or length, by which a long box is made smaller to fit
constexpr float kShortest = 0.9f;      ///< of its length, that a long box is kept
constexpr int kTurns = 90;             ///< the turns of a box tried, a degree apart
constexpr int kDirections = 64;        ///< round a drum, to find how far it reaches each way
constexpr float kWeld = 1e-3f;         ///< between corners that are one
constexpr float kNear = 0.1f;          ///< between a thin part and what holds it up

float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The outline round the points, anticlockwise.
std::vector<Vec2> Hull(std::vector<Vec2> points) {
    if (points.size() < 3)
        return points;
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

/// How far the points reach along `way`, back and forth.
std::array<float, 2> Reach(const std::vector<Vec2>& points, Vec2 way) {
    std::array<float, 2> reach{INFINITY, -INFINITY};
    for (const Vec2& point : points) {
        reach[0] = std::min(reach[0], glm::dot(point, way));
        reach[1] = std::max(reach[1], glm::dot(point, way));
    }
    return reach;
}

Vec2 Way(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

/// Where the edges of the triangles cross a height, seen from above.
std::vector<Vec2> CrossSection(std::span<const Model::Triangle> triangles, float height) {
    std::vector<Vec2> met;
    for (const Model::Triangle& triangle : triangles) {
        for (std::size_t k = 0; k < 3; ++k) {
            const Vec3 a = triangle.corners[k].position;
            const Vec3 b = triangle.corners[(k + 1) % 3].position;
            if ((a.y - height) * (b.y - height) < 0) {
                const Vec3 at = glm::mix(a, b, (height - a.y) / (b.y - a.y));
                met.emplace_back(at.x, at.z);
            }
        }
    }
    return met;
}

/// The middle of the area inside the outline.
Vec2 Centroid(const std::vector<Vec2>& hull) {
    Vec2 sum(0);
    float twice = 0;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Vec2 a = hull[i];
        const Vec2 b = hull[(i + 1) % hull.size()];
        const float cross = Cross(Vec2(0), a, b);
        sum += (a + b) * cross;
        twice += cross;
    }
    return std::abs(twice) > 0 ? sum / (3 * twice) : hull.front();
}

/// How far an outline reaches from `centre` the way it reaches least: a drum that wide keeps inside it.
float Inside(const std::vector<Vec2>& hull, Vec2 centre) {
    float reach = INFINITY;
    for (int direction = 0; direction < kDirections; ++direction) {
        const Vec2 way = Way(360.0f * static_cast<float>(direction) / kDirections);
        reach = std::min(reach, Reach(hull, way)[1] - glm::dot(centre, way));
    }
    return reach;
}

/// Whether the point lies inside the outline, anticlockwise, or no farther out of it than `give`.
bool IsWithin(const std::vector<Vec2>& hull, Vec2 point, float give) {
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Vec2 a = hull[i];
        const Vec2 b = hull[(i + 1) % hull.size()];
        if (Cross(a, b, point) < -give * glm::distance(a, b))
            return false;
    }
    return true;
}

/// The solid of the piece between two heights, fitted to what is drawn across them.
std::optional<Building::Solid> FitBand(std::span<const Model::Triangle> triangles, float low, float high, bool isTop,
                                       bool mayBeLong) {
    std::vector<Vec2> across;
    std::vector<std::vector<Vec2>> sections;
    const int slices = 1 + static_cast<int>(std::ceil((high - low) / kSliceStep));
    for (int slice = 0; slice <= slices; ++slice) {
        const float share = static_cast<float>(slice) / static_cast<float>(slices);
        std::vector<Vec2> met = CrossSection(triangles, std::lerp(low + kSliceGap, high - kSliceGap, share));
        across.insert(across.end(), met.begin(), met.end());
        if (met.size() >= 3)
            sections.push_back(Hull(std::move(met)));
    }
    const std::vector<Vec2> hull = Hull(across);
    if (hull.size() < 3 || sections.empty())
        return std::nullopt;
    // The box that fits it closest, turned as it lies.
    int turn = 0;
    float least = INFINITY;
    for (int degrees = 0; degrees < kTurns; ++degrees) {
        const auto along = Reach(hull, Way(static_cast<float>(degrees)));
        const auto side = Reach(hull, Way(static_cast<float>(degrees) + 90));
        const float area = (along[1] - along[0]) * (side[1] - side[0]);
        if (area < least) {
            least = area;
            turn = degrees;
        }
    }
    const Vec2 along = Way(static_cast<float>(turn));
    const Vec2 side = Way(static_cast<float>(turn) + 90);
    const auto length = Reach(hull, along);
    const auto width = Reach(hull, side);
    const Vec2 size(length[1] - length[0], width[1] - width[0]);
    if (std::min(size.x, size.y) - 2 * kInset < kThinnest)
        return std::nullopt;
    const Vec2 middle = along * (length[0] + length[1]) / 2.0f + side * (width[0] + width[1]) / 2.0f;
    // A box where its corners lie inside what is drawn at every height of the band, as a counter or a crate, or where
    // the piece is long and thin: a drum inside that would leave most of it hollow.
    const Vec2 halfLength = along * (size.x / 2 - kInset);
    const Vec2 halfWidth = side * (size.y / 2 - kInset);
    const bool isSquare = std::ranges::all_of(sections, [&](const std::vector<Vec2>& section) {
        return std::ranges::all_of(std::array{-1.0f, 1.0f}, [&](float x) {
            return std::ranges::all_of(std::array{-1.0f, 1.0f}, [&](float z) {
                return IsWithin(section, middle + halfLength * x + halfWidth * z, kCornerGive);
            });
        });
    });
    if (isSquare || (mayBeLong && std::max(size.x, size.y) > kRoundShape * std::min(size.x, size.y))) {
        // A long box over what is round at its ends, as the strip of a brim hung aslant that a band cuts, is as
        // narrow as its corners need to keep inside what is drawn across the band: the rim stops her where it is drawn,
        // and the strip from end to end.
        const bool isLongWayX = size.x >= size.y;
        const Vec2 longWay = isLongWayX ? halfLength : halfWidth;
        const Vec2 shortWay = isLongWayX ? halfWidth : halfLength;
        const float narrowest = (kThinnest + 2 * kInset) / std::min(size.x, size.y);
        const auto cornersInside = [&](float along, float across) {
            return std::ranges::all_of(std::array{-1.0f, 1.0f}, [&](float x) {
                return std::ranges::all_of(std::array{-1.0f, 1.0f}, [&](float z) {
                    return IsWithin(hull, middle + longWay * along * x + shortWay * across * z, kCornerGive);
                });
            });
        };
        float across = 1;
        while (!isSquare && across - kNarrowerStep >= narrowest && !cornersInside(1, across))
            across -= kNarrowerStep;
        // What still stands out at its ends is trimmed a little, no more: the strip's ends stop her too.
        float along = 1;
        while (!isSquare && along - kNarrowerStep >= kShortest && !cornersInside(along, across))
            along -= kNarrowerStep;
        const float length = (std::max(size.x, size.y) - 2 * kInset) * along + 2 * kInset;
        const float width = (std::min(size.x, size.y) - 2 * kInset) * across + 2 * kInset;
        const Vec2 fitted = isLongWayX ? Vec2(length, width) : Vec2(width, length);
        // A turn of the box about y takes its x to (cos, -sin) in x and z.
        return Building::Solid{.foot = {middle.x, low, middle.y},
                               .size = {fitted.x - 2 * kInset, high - low, fitted.y - 2 * kInset},
                               .round = false,
                               .turn = -static_cast<float>(turn)};
    }
    // Round: round the middle of what it covers, as far as it reaches from there every way at each height of the
    // band, so that it stays inside what is drawn of a faceted, a lopsided or a tapering piece, as a shrub.
    // But a brim or a ring as wide again as the post that it stands out from, below the piece's top, stops her at its
    // rim: she would walk into it up to her waist.
    const Vec2 centre = Centroid(hull);
    std::vector<float> reaches;
    for (const std::vector<Vec2>& section : sections)
        reaches.push_back(Inside(section, centre));
    // A brim stands out from what is narrower below it, as a hat's from its stand; what is as wide below, as a shrub
    // that narrows to its top, is no brim, nor what nothing is drawn under.
    const std::vector<Vec2> under = Hull(CrossSection(triangles, low - kBand / 2));
    const float below = under.size() >= 3 ? Inside(under, centre) : INFINITY;
    const float widest = std::ranges::max(reaches);
    const bool isBrim = !isTop && widest > kBrim * std::ranges::min(reaches) && widest > kBrim * below;
    const float radius = isBrim ? widest : std::ranges::min(reaches);
    if (2 * radius < kThinnest)
        return std::nullopt;
    return Building::Solid{
        .foot = {centre.x, low, centre.y}, .size = {2 * radius, high - low, 2 * radius}, .round = true};
}

bool IsAlike(const Building::Solid& a, const Building::Solid& b) {
    return a.round == b.round && std::abs(a.turn - b.turn) < 1 &&
           glm::distance(Vec2(a.foot.x, a.foot.z), Vec2(b.foot.x, b.foot.z)) < kAlike &&
           std::abs(a.size.x - b.size.x) < kAlike && std::abs(a.size.z - b.size.z) < kAlike;
}

/// The solids of a part standing apart, band by band. Parts that stand together, but for a thin one between them, are
/// not one long thing: a long box over them would stop her between them, as between the flowers on a shrub.
std::vector<Building::Solid> FitPart(std::span<const Model::Triangle> triangles, bool isWhole = true) {
    float lowest = INFINITY;
    float highest = -INFINITY;
    for (const Model::Triangle& triangle : triangles) {
        for (const Model::Corner& corner : triangle.corners) {
            lowest = std::min(lowest, corner.position.y);
            highest = std::max(highest, corner.position.y);
        }
    }
    // As high above the plot's floor as her body is, whatever the piece stands on: a shelf on a wall stops her too.
    std::vector<Building::Solid> solids;
    for (int band = 0; band < kBandCount; ++band) {
        // The first reaches down to what the piece stands on, and the last up to its top: she neither steps under it
        // nor onto it. Each keeps inside what is drawn all the way, as a shrub narrows to its foot.
        const float low = band == 0 ? std::max(lowest, kFloor)
                                    : std::max(lowest, kFloor + kFirstBand + kBand * static_cast<float>(band));
        const float high = band + 1 == kBandCount
                               ? highest
                               : std::min(highest, kFloor + kFirstBand + kBand * static_cast<float>(band + 1));
        if (high <= low)
            continue;
        if (auto solid = FitBand(triangles, low, high, high >= highest, isWhole)) {
            if (!solids.empty() && IsAlike(solids.back(), *solid)) {
                Building::Solid& below = solids.back();
                below.size = Vec3(glm::min(below.size.x, solid->size.x), high - below.foot.y,
                                  glm::min(below.size.z, solid->size.z));
            } else {
                solids.push_back(*solid);
            }
        }
    }
    return solids;
}

/// The triangles of each part of a piece, as it is drawn of shapes that share no corner: each stops her on its own, so
/// that nothing stops her between the corn cobs that stand out of a sack, or between a crate and the barrel beside it.
std::vector<std::vector<Model::Triangle>> PartsApart(std::span<const Model::Triangle> triangles) {
    std::vector<std::size_t> part(triangles.size());
    std::iota(part.begin(), part.end(), 0);
    const auto find = [&](std::size_t i) {
        while (part[i] != i)
            i = part[i] = part[part[i]];
        return i;
    };
    // Triangles that share a corner are of one part.
    std::map<std::tuple<int, int, int>, std::size_t> corners;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        for (const Model::Corner& corner : triangles[i].corners) {
            const Vec3 at = glm::round(corner.position / kWeld);
            const auto [it, isNew] =
                corners.try_emplace({static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.z)}, i);
            if (!isNew)
                part[find(i)] = find(it->second);
        }
    }
    std::map<std::size_t, std::vector<Model::Triangle>> parts;
    for (std::size_t i = 0; i < triangles.size(); ++i)
        parts[find(i)].push_back(triangles[i]);
    std::vector<std::vector<Model::Triangle>> apart;
    for (auto& [root, members] : parts)
        apart.push_back(std::move(members));
    return apart;
}

/// The corners of the box, square to the piece, round the triangles.
std::pair<Vec3, Vec3> BoxRound(std::span<const Model::Triangle> triangles) {
    Vec3 low(INFINITY);
    Vec3 high(-INFINITY);
    for (const Model::Triangle& triangle : triangles) {
        for (const Model::Corner& corner : triangle.corners) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
    }
    return {low, high};
}

} // namespace

std::vector<Building::Solid> FitSolids(const Model& model, std::size_t first, std::size_t last) {
    const std::vector<std::vector<Model::Triangle>> parts =
        PartsApart({model.Triangles().data() + first, last - first});
    std::vector<Building::Solid> solids;
    std::vector<std::size_t> thin;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const std::vector<Building::Solid> fitted = FitPart(parts[part]);
        if (fitted.empty())
            thin.push_back(part);
        solids.insert(solids.end(), fitted.begin(), fitted.end());
    }
    // The parts too thin to stop her on their own stop her with what they touch or nearly do, all together and once:
    // a shrub's flowers with the shrub, the boss on a vault door with the door.
    std::vector<bool> isTouched(parts.size(), false);
    for (const std::size_t part : solids.empty() ? std::vector<std::size_t>{} : thin) {
        const auto [low, high] = BoxRound(parts[part]);
        for (std::size_t other = 0; other < parts.size(); ++other) {
            const auto [otherLow, otherHigh] = BoxRound(parts[other]);
            if (other != part && glm::all(glm::lessThanEqual(otherLow, high + kNear)) &&
                glm::all(glm::lessThanEqual(low, otherHigh + kNear)))
                isTouched[part] = isTouched[other] = true;
        }
    }
    std::vector<Model::Triangle> together;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        if (isTouched[part])
            together.insert(together.end(), parts[part].begin(), parts[part].end());
    }
    if (!together.empty()) {
        const std::vector<Building::Solid> fitted = FitPart(together, false);
        solids.insert(solids.end(), fitted.begin(), fitted.end());
    }
    // A piece made only of such parts, as an easel of its legs and its picture, stops her as a whole.
    if (solids.empty())
        solids = FitPart({model.Triangles().data() + first, last - first});
    return solids;
}

void AddSolidPiece(Building& building, Model& model, const std::function<void()>& build) {
    const std::size_t first = model.Triangles().size();
    build();
    const std::vector<Building::Solid> solids = FitSolids(model, first, model.Triangles().size());
    building.solids.insert(building.solids.end(), solids.begin(), solids.end());
}

namespace {

/// What a solid stands on: the corners of a box, or the middle of a drum and how far round it.
struct Footprint {
    std::vector<Vec2> corners;
    float radius = 0;
};

Footprint FootprintOf(const Building::Solid& solid) {
    const Vec2 at{solid.foot.x, solid.foot.z};
    if (solid.round)
        return {{at}, solid.size.x / 2};
    Footprint footprint;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec3 turned = Engine::Euler(0, solid.turn, 0) * Vec3(corner.x * solid.size.x, 0, corner.y * solid.size.z);
        footprint.corners.push_back(at + Vec2(turned.x, turned.z) / 2.0f);
    }
    return footprint;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool IsInside(const std::vector<Vec2>& corners, Vec2 point) {
    if (corners.size() < 3)
        return false;
    float side = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float cross = Cross(corners[(i + 1) % corners.size()] - corners[i], point - corners[i]);
        if (cross * side < 0)
            return false;
        if (cross != 0)
            side = cross;
    }
    return true;
}

Vec2 NearestOnEdge(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 along = to - from;
    const float length = glm::dot(along, along);
    return length > 0 ? from + along * std::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f) : from;
}

bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto side = [](Vec2 p, Vec2 q, Vec2 r) { return Cross(q - p, r - p); };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

} // namespace

Apart HowFarApart(const Building::Solid& a, const Building::Solid& b) {
    const Footprint first = FootprintOf(a);
    const Footprint second = FootprintOf(b);
    const auto edges = [](const Footprint& footprint) {
        return footprint.corners.size() < 2 ? 1 : footprint.corners.size();
    };
    for (const Vec2& corner : first.corners) {
        if (IsInside(second.corners, corner))
            return {};
    }
    for (const Vec2& corner : second.corners) {
        if (IsInside(first.corners, corner))
            return {};
    }
    float nearest = std::numeric_limits<float>::max();
    Apart apart;
    const auto consider = [&](Vec2 from, Vec2 to) {
        const float distance = glm::distance(from, to);
        if (distance < nearest) {
            nearest = distance;
            apart.way = distance > 0 ? (to - from) / distance : Vec2(0);
        }
    };
    const std::size_t count1 = first.corners.size();
    const std::size_t count2 = second.corners.size();
    for (std::size_t i = 0; i < edges(first); ++i) {
        const Vec2 from = first.corners[i];
        const Vec2 to = first.corners[(i + 1) % count1];
        for (std::size_t j = 0; j < edges(second); ++j) {
            const Vec2 otherFrom = second.corners[j];
            const Vec2 otherTo = second.corners[(j + 1) % count2];
            if (Cross(from, to, otherFrom, otherTo))
                return {};
            consider(from, NearestOnEdge(otherFrom, otherTo, from));
            consider(NearestOnEdge(from, to, otherFrom), otherFrom);
        }
    }
    apart.distance = std::max(0.0f, nearest - first.radius - second.radius);
    return apart;
}

Vec3 AddSolidPieceAgainst(Building& building, Model& model, const std::function<void(Model&, Vec3)>& build) {
    constexpr float kMeets = 0.01f;
    constexpr int kMoves = 8;
    Vec3 shift{0};
    for (int move = 0; move < kMoves; ++move) {
        Building trial;
        AddSolidPiece(trial, trial.yard, [&] { build(trial.yard, shift); });
        std::optional<Apart> caught;
        for (const Building::Solid& piece : trial.solids) {
            for (const Building::Solid& solid : building.solids) {
                const Apart apart = HowFarApart(piece, solid);
                if (apart.distance > kMeets && apart.distance < kRoomToPass &&
                    (!caught || apart.distance < caught->distance))
                    caught = apart;
            }
        }
        if (!caught)
            break;
        shift += Vec3(caught->way.x, 0, caught->way.y) * caught->distance;
    }
    AddSolidPiece(building, model, [&] { build(model, shift); });
    return shift;
}

void AddSceneryPosts(Building& building, std::string_view kind, float scale, Vec3 at, float turn) {
    for (const Island::Post& post : Island::SceneryNamed(kind).posts) {
        const Vec3 foot = at + Engine::Euler(0, turn, 0) * Vec3(post.at.x, post.base, post.at.y) * scale;
        building.solids.push_back(
            {.foot = foot, .size = Vec3(2 * post.radius, post.height, 2 * post.radius) * scale, .round = true});
    }
}

} // namespace Content::Buildings
