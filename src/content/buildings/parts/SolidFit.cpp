#include "content/buildings/parts/SolidFit.h"

#include "content/buildings/parts/Fittings.h"
#include "content/island/Scenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace Content::Buildings {
namespace {

// Where the avatar's body meets a piece, above the floor of the plot: below the knee she steps onto it, and up to the
// chest her body is as wide as it gets.
constexpr float kKnee = 0.6f;
constexpr float kChest = 2.0f;
constexpr std::array kSlices{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}; ///< of the way from the one to the other
// A piece about as deep as it is wide that fills less of the box round it than this is round, and stands on a drum.
constexpr float kBoxFill = 0.8f;
constexpr float kRoundShape = 1.5f; ///< the most that one side of the box round a round piece is longer than the other
// A box keeps this far inside the box round the piece, where a piece's edges are rounded.
constexpr float kInset = 0.04f;
constexpr int kTurns = 90;      ///< the turns of a box tried, a degree apart
constexpr int kDirections = 64; ///< round a drum, to find how far it reaches each way

float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The outline round the points, anticlockwise.
std::vector<Vec2> Hull(std::vector<Vec2> points) {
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

} // namespace

std::optional<Building::Solid> FitSolid(const Model& model, std::size_t first, std::size_t last) {
    const std::vector<Model::Triangle>& triangles = model.Triangles();
    float lowest = INFINITY;
    float highest = -INFINITY;
    for (std::size_t i = first; i < last; ++i) {
        for (const Model::Corner& corner : triangles[i].corners) {
            lowest = std::min(lowest, corner.position.y);
            highest = std::max(highest, corner.position.y);
        }
    }
    // As high above the plot's floor as her body is, whatever the piece stands on: a shelf on a wall stops her too.
    const float floor = std::max(lowest, kFloor);
    if (first >= last || highest <= kFloor + kKnee || lowest >= kFloor + kChest)
        return std::nullopt;
    // Where its edges cross the heights at which her body meets it.
    std::vector<Vec2> met;
    const float bottom = std::max(lowest, kFloor + kKnee) + 1e-3f;
    const float top = std::min(highest, kFloor + kChest) - 1e-3f;
    for (const float share : kSlices) {
        const float height = std::lerp(bottom, top, share);
        for (std::size_t i = first; i < last; ++i) {
            const auto& corners = triangles[i].corners;
            for (std::size_t k = 0; k < 3; ++k) {
                const Vec3 a = corners[k].position;
                const Vec3 b = corners[(k + 1) % 3].position;
                if ((a.y - height) * (b.y - height) < 0) {
                    const Vec3 at = glm::mix(a, b, (height - a.y) / (b.y - a.y));
                    met.emplace_back(at.x, at.z);
                }
            }
        }
    }
    const std::vector<Vec2> hull = Hull(met);
    if (hull.size() < 3)
        return std::nullopt;
    // The box that fits it closest, turned as it lies.
    float turn = 0;
    float least = INFINITY;
    for (int degrees = 0; degrees < kTurns; ++degrees) {
        const auto along = Reach(hull, Way(static_cast<float>(degrees)));
        const auto across = Reach(hull, Way(static_cast<float>(degrees) + 90));
        const float area = (along[1] - along[0]) * (across[1] - across[0]);
        if (area < least) {
            least = area;
            turn = static_cast<float>(degrees);
        }
    }
    const auto along = Reach(hull, Way(turn));
    const auto across = Reach(hull, Way(turn + 90));
    const Vec2 middle = Way(turn) * (along[0] + along[1]) / 2.0f + Way(turn + 90) * (across[0] + across[1]) / 2.0f;
    const float height = highest - floor;
    const float longer = std::max(along[1] - along[0], across[1] - across[0]);
    const float shorter = std::min(along[1] - along[0], across[1] - across[0]);
    if (Area(hull) >= kBoxFill * least || longer > kRoundShape * shorter) {
        const Vec2 size = glm::max(Vec2(along[1] - along[0], across[1] - across[0]) - 2 * kInset, Vec2(2 * kInset));
        // A turn of the box about y takes its x to (cos, -sin) in x and z.
        return Building::Solid{
            .foot = {middle.x, floor, middle.y}, .size = {size.x, height, size.y}, .round = false, .turn = -turn};
    }
    // Round: as far as it reaches from its middle, on average over every way, as a faceted or a lopsided piece does.
    float radius = 0;
    for (int direction = 0; direction < kDirections; ++direction) {
        const Vec2 way = Way(360.0f * static_cast<float>(direction) / kDirections);
        radius += (Reach(hull, way)[1] - glm::dot(middle, way)) / kDirections;
    }
    return Building::Solid{
        .foot = {middle.x, floor, middle.y}, .size = {2 * radius, height, 2 * radius}, .round = true};
}

void AddSolidPiece(Building& building, Model& model, const std::function<void()>& build) {
    const std::size_t first = model.Triangles().size();
    build();
    if (const auto solid = FitSolid(model, first, model.Triangles().size()))
        building.solids.push_back(*solid);
}

void AddSceneryPosts(Building& building, std::string_view kind, float scale, Vec3 at, float turn) {
    for (const Island::Post& post : Island::SceneryNamed(kind).posts) {
        const Vec3 foot = at + Engine::Euler(0, turn, 0) * Vec3(post.at.x, post.base, post.at.y) * scale;
        building.solids.push_back(
            {.foot = foot, .size = Vec3(2 * post.radius, post.height, 2 * post.radius) * scale, .round = true});
    }
}

} // namespace Content::Buildings
