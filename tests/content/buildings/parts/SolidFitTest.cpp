#include "content/buildings/parts/SolidFit.h"

#include "content/buildings/parts/Fittings.h"
#include "content/kit/Model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Content::Buildings {
namespace {

using Engine::kPi;
using Engine::kUp;

constexpr Color kAny = Palette::Red;

/// A piece of a yard, each of its shapes closed, with the triangles of each.
struct Piece {
    Model model;
    std::vector<std::pair<std::size_t, std::size_t>> shapes;

    void Add(const std::function<void()>& build) {
        const std::size_t first = model.Triangles().size();
        build();
        shapes.emplace_back(first, model.Triangles().size());
    }

    /// Whether the point is inside one of the shapes: a ray from it east crosses that one's skin an odd number of
    /// times.
    bool IsInside(Vec3 point) const {
        for (const auto& [first, last] : shapes) {
            int crossings = 0;
            for (std::size_t i = first; i < last; ++i) {
                const auto& corners = model.Triangles()[i].corners;
                const Vec3 a = corners[0].position;
                const Vec3 b = corners[1].position;
                const Vec3 c = corners[2].position;
                // Whether the line east through the point passes through the triangle, seen along it, and then
                // whether it meets it east of the point.
                const auto side = [&](Vec3 p, Vec3 q) {
                    return (q.y - p.y) * (point.z - p.z) - (q.z - p.z) * (point.y - p.y);
                };
                const float ab = side(a, b);
                const float bc = side(b, c);
                const float ca = side(c, a);
                if (!((ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0)))
                    continue;
                const Vec3 normal = glm::cross(b - a, c - a);
                if (normal.x != 0 && glm::dot(a - point, normal) / normal.x > 0)
                    ++crossings;
            }
            if (crossings % 2 == 1)
                return true;
        }
        return false;
    }
};

/// The places round the rim of a solid, at its foot, its middle and its top.
std::vector<Vec3> Rim(const Building::Solid& solid) {
    constexpr int kSides = 16; // of a drum
    std::vector<Vec2> round;
    if (solid.round) {
        const float corner = solid.size.x / 2 / std::cos(kPi / kSides);
        for (int side = 0; side < kSides; ++side) {
            const float angle = 2 * kPi * static_cast<float>(side) / kSides;
            round.emplace_back(corner * std::cos(angle), corner * std::sin(angle));
        }
    } else {
        const float turn = glm::radians(solid.turn);
        const Vec2 along = Vec2(std::cos(turn), -std::sin(turn)) * solid.size.x / 2.0f;
        const Vec2 across = Vec2(std::sin(turn), std::cos(turn)) * solid.size.z / 2.0f;
        round = {along + across, along - across, -along + across, -along - across};
    }
    std::vector<Vec3> rim;
    for (const float share : {0.02f, 0.5f, 0.98f}) {
        for (const Vec2& out : round)
            rim.push_back(solid.foot + Vec3(out.x, solid.size.y * share, out.y));
    }
    return rim;
}

// Every solid of a yard's piece lies inside what is drawn of it, no more than a wall stands proud of its paint: the box
// under a round shrub stopped her at its corners, beside the shrub, and one solid over a sack and the corn cobs that
// stand out of it, between the cobs. And it stops her as high as her body where it is drawn so high.
TEST(SolidFit, APieceStopsTheAvatarInsideWhatIsDrawnOfIt) {
    constexpr float kGive = 0.08f;
    struct Case {
        const char* name;
        std::function<void(Piece&)> build;
    };
    const Case cases[] = {
        {"a shrub that swells and narrows",
         [](Piece& p) {
             p.Add(
                 [&] { p.model.Lathe({{0.3f, 0}, {0.7f, 0.5f}, {0.55f, 1.1f}, {0, 1.4f}}, kAny, 8).At(0, kFloor, 0); });
         }},
        {"a sack with a corn cob standing out of it either side",
         [](Piece& p) {
             p.Add([&] { p.model.Lathe({{0.5f, 0}, {0.68f, 0.4f}, {0.55f, 0.9f}}, kAny, 5).At(0, kFloor, 0); });
             for (const float side : {-1.0f, 1.0f})
                 p.Add([&] {
                     p.model.Rod({side * 0.2f, kFloor + 0.7f, 0}, {side * 0.55f, kFloor + 1.8f, 0}, 0.15f, kAny, 4);
                 });
         }},
        {"a shrub with a flower either side of its top",
         [](Piece& p) {
             p.Add(
                 [&] { p.model.Lathe({{0.3f, 0}, {0.5f, 0.5f}, {0.3f, 1.1f}, {0, 1.2f}}, kAny, 8).At(0, kFloor, 0); });
             for (const float side : {-1.0f, 1.0f})
                 p.Add([&] {
                     p.model.Box({0.3f, 0.02f, 0.3f}, kAny).Turn(0, 0, side * 30).At(side * 0.5f, kFloor + 1, 0);
                 });
         }},
        {"a crate with a barrel beside it",
         [](Piece& p) {
             p.Add([&] { p.model.Box({0.8f, 0.8f, 0.8f}, kAny).At(-0.5f, kFloor, 0); });
             p.Add([&] { p.model.Cylinder(0.35f, 0.8f, kAny, 6).At(0.5f, kFloor, 0); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Piece piece;
        c.build(piece);
        const std::vector<Building::Solid> solids = FitSolids(piece.model, 0, piece.model.Triangles().size());
        ASSERT_FALSE(solids.empty());
        float top = 0;
        for (const Building::Solid& solid : solids) {
            top = std::max(top, solid.foot.y + solid.size.y);
            const Vec3 middle = solid.foot + kUp * solid.size.y / 2.0f;
            for (const Vec3& place : Rim(solid)) {
                const Vec3 flat(place.x - middle.x, 0, place.z - middle.z);
                const Vec3 within = place - flat * std::min(1.0f, kGive / glm::length(flat));
                EXPECT_TRUE(piece.IsInside(within))
                    << "solid out of what is drawn at " << place.x << ", " << place.y << ", " << place.z;
            }
        }
        EXPECT_GT(top, kFloor + 0.75f) << "stops her no higher than her knees";
    }
}

} // namespace
} // namespace Content::Buildings
