#include "content/buildings/parts/SolidFit.h"

#include "content/buildings/parts/Fittings.h"
#include "content/island/Scenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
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
constexpr std::array kSlices{0.0f, 0.5f, 1.0f}; ///< of the way up a band, where the piece is felt for
constexpr float kSliceGap = 1e-3f;              ///< from the edges of a band
// A piece about as deep as it is wide that fills less of the box round it than this is round, and stands on a drum: an
// octagon fills 0.83 of it, and a box's corners would stand out of it.
constexpr float kBoxFill = 0.9f;
constexpr float kRoundShape = 1.5f; ///< the most that one side of the box round a round piece is longer than the other
constexpr float kThinnest = 0.1f;   ///< across, of a solid worth having: she passes the tip of what is thinner
// A box keeps this far inside the box round the piece, where a piece's edges are rounded.
constexpr float kInset = 0.04f;
constexpr int kTurns = 90;      ///< the turns of a box tried, a degree apart
constexpr int kDirections = 64; ///< round a drum, to find how far it reaches each way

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

float Area(const std::vector<Vec2>& hull) {
    float twice = 0;
    for (std::size_t i = 0; i < hull.size(); ++i)
        twice += Cross(Vec2(0), hull[i], hull[(i + 1) % hull.size()]);
    return std::abs(twice) / 2;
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

/// The solid of the piece between two heights, fitted to what is drawn across the band.
std::optional<Building::Solid> FitBand(std::span<const Model::Triangle> triangles, float low, float high) {
    std::vector<Vec2> across;
    for (const float share : kSlices) {
        const std::vector<Vec2> met = CrossSection(triangles, std::lerp(low + kSliceGap, high - kSliceGap, share));
        across.insert(across.end(), met.begin(), met.end());
    }
    const std::vector<Vec2> hull = Hull(across);
    if (hull.size() < 3)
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
    if (std::min(size.x, size.y) < kThinnest)
        return std::nullopt;
    const Vec2 middle = along * (length[0] + length[1]) / 2.0f + side * (width[0] + width[1]) / 2.0f;
    const Vec3 foot{middle.x, low, middle.y};
    if (Area(hull) >= kBoxFill * least || std::max(size.x, size.y) > kRoundShape * std::min(size.x, size.y)) {
        // A turn of the box about y takes its x to (cos, -sin) in x and z.
        return Building::Solid{.foot = foot,
                               .size = {size.x - 2 * kInset, high - low, size.y - 2 * kInset},
                               .round = false,
                               .turn = -static_cast<float>(turn)};
    }
    // Round: as far as it reaches from its middle, on average over every way, as a faceted or a lopsided piece does.
    float radius = 0;
    for (int direction = 0; direction < kDirections; ++direction) {
        const Vec2 way = Way(360.0f * static_cast<float>(direction) / kDirections);
        radius += (Reach(hull, way)[1] - glm::dot(middle, way)) / kDirections;
    }
    return Building::Solid{.foot = foot, .size = {2 * radius, high - low, 2 * radius}, .round = true};
}

bool IsAlike(const Building::Solid& a, const Building::Solid& b) {
    return a.round == b.round && std::abs(a.turn - b.turn) < 1 &&
           glm::distance(Vec2(a.foot.x, a.foot.z), Vec2(b.foot.x, b.foot.z)) < kAlike &&
           std::abs(a.size.x - b.size.x) < kAlike && std::abs(a.size.z - b.size.z) < kAlike;
}

} // namespace

std::vector<Building::Solid> FitSolids(const Model& model, std::size_t first, std::size_t last) {
    const std::span<const Model::Triangle> triangles(model.Triangles().data() + first, last - first);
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
        const float low = std::max(lowest, kFloor + kFirstBand + kBand * static_cast<float>(band));
        const float high = std::min(highest, kFloor + kFirstBand + kBand * static_cast<float>(band + 1));
        if (high <= low)
            continue;
        if (auto solid = FitBand(triangles, low, high)) {
            // Down to what the piece stands on, and up to its top: she neither steps under it nor onto it.
            const float bottom = band == 0 ? std::max(lowest, kFloor) : solid->foot.y;
            const float top = band + 1 == kBandCount ? highest : solid->foot.y + solid->size.y;
            solid->foot.y = bottom;
            solid->size.y = top - bottom;
            if (!solids.empty() && IsAlike(solids.back(), *solid)) {
                Building::Solid& below = solids.back();
                below.size = Vec3(glm::min(below.size.x, solid->size.x), top - below.foot.y,
                                  glm::min(below.size.z, solid->size.z));
            } else {
                solids.push_back(*solid);
            }
        }
    }
    return solids;
}

void AddSolidPiece(Building& building, Model& model, const std::function<void()>& build) {
    const std::size_t first = model.Triangles().size();
    build();
    const std::vector<Building::Solid> solids = FitSolids(model, first, model.Triangles().size());
    building.solids.insert(building.solids.end(), solids.begin(), solids.end());
}

void AddSceneryPosts(Building& building, std::string_view kind, float scale, Vec3 at, float turn) {
    for (const Island::Post& post : Island::SceneryNamed(kind).posts) {
        const Vec3 foot = at + Engine::Euler(0, turn, 0) * Vec3(post.at.x, post.base, post.at.y) * scale;
        building.solids.push_back(
            {.foot = foot, .size = Vec3(2 * post.radius, post.height, 2 * post.radius) * scale, .round = true});
    }
}

} // namespace Content::Buildings
