// The solids of Model that are spun or lofted.
#include "content/kit/Model.h"

#include <algorithm>
#include <cmath>

namespace Content {

namespace {

using Engine::kPi;

// Lets the single-colour solids share the code of the painted ones: the painter ignores which band
// and side it is asked about.
LoftPainter Plain(Color color) {
    return [color](int, int) { return color; };
}

/// The unit circle from the given latitude up to the pole.
std::vector<ProfilePoint> Meridian(float fromLatitude, int bands) {
    // Gives bands + 1 points, both ends included: from latitude 0 with 2 bands they are (1, 0),
    // (0.71, 0.71) and (0, 1).
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= bands; ++i) {
        const float latitude = glm::mix(fromLatitude, kPi / 2, static_cast<float>(i) / bands);
        const float radius = std::cos(latitude);
        // In floats the cosine at a pole comes out as a tiny number, possibly negative. Snapping
        // it to 0 puts the whole loop there on exactly one point.
        profile.push_back({radius < 1e-4f ? 0 : radius, std::sin(latitude)});
    }
    return profile;
}

// Averages the unit steps into and out of a ring, so a bend is cut halfway between its two
// directions. At either end one step is zero and the other decides alone. Where the steps cancel,
// as in a hairpin, the line from first to last ring stands in, which needs those two to be apart.
Vec3 SpineDirection(const std::vector<Ring>& rings, std::size_t index) {
    const auto step = [&](std::size_t from, std::size_t to) {
        const Vec3 offset = rings[to].at - rings[from].at;
        return glm::length(offset) > 0 ? glm::normalize(offset) : Vec3(0);
    };
    const Vec3 before = step(index > 0 ? index - 1 : 0, index);
    const Vec3 after = step(index, std::min(index + 1, rings.size() - 1));
    const Vec3 sum = before + after;
    return glm::length(sum) > 1e-4f ? glm::normalize(sum) : glm::normalize(rings.back().at - rings.front().at);
}

/// The direction nearest to `wanted` that is at right angles to the spine.
Vec3 Across(Vec3 spine, Vec3 wanted) {
    // Removes the part of `wanted` that runs along the spine: for spine (0, 0, 1) and wanted (0.6,
    // 0, 0.8) that leaves (0.6, 0, 0). If next to nothing is left, the two are nearly parallel,
    // and a horizontal direction square to the spine is used.
    const Vec3 across = wanted - spine * glm::dot(spine, wanted);
    return glm::normalize(glm::length(across) > 0.05f ? across : glm::cross(Vec3(0, 1, 0), spine));
}

} // namespace

Shape Model::Cylinder(float radius, float height, Color color, int sides) {
    return Lathe({{radius, 0}, {radius, height}}, color, sides);
}

Shape Model::Cone(float radius, float height, Color color, int sides) {
    return Lathe({{radius, 0}, {0, height}}, color, sides);
}

Shape Model::Lathe(const std::vector<ProfilePoint>& profile, Color color, int sides) {
    return Lathe(profile, Plain(color), sides);
}

Shape Model::Lathe(const std::vector<ProfilePoint>& profile, const LoftPainter& painter, int sides) {
    return Skin(Spin(profile, sides), painter);
}

std::vector<Model::Loop> Model::Spin(const std::vector<ProfilePoint>& profile, int sides) {
    std::vector<Loop> loops;
    for (const ProfilePoint& point : profile) {
        Loop& loop = loops.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // Half a step round, so that a flat side faces south, and four sides make a square along the axes.
            const float angle = kPi + 2 * kPi * (side + 0.5f) / sides;
            // With 4 sides the first angle is 225 degrees, which puts the corner at -0.71 of the
            // radius in both x and z.
            loop.push_back({{point.radius * std::sin(angle), point.y, point.radius * std::cos(angle)}});
        }
    }
    return loops;
}

Shape Model::Ellipsoid(Vec3 radii, Color color, int sides) {
    // A unit ball from pole to pole, stretched afterwards, so it is centred on the origin. Ten
    // sides give 6 bands.
    return Lathe(Meridian(-kPi / 2, std::max(2, sides / 2 + 1)), color, sides).Scale(radii.x, radii.y, radii.z);
}

Shape Model::Dome(Vec3 radii, Color color, int sides) {
    // Starts at the equator, so the dome stands on y = 0. It covers half the latitudes, hence
    // about half the bands: 3 for ten sides.
    return Lathe(Meridian(0, std::max(2, sides / 4 + 1)), color, sides).Scale(radii.x, radii.y, radii.z);
}

Shape Model::Torus(float radius, float thickness, Color color, int sides, int tubeSides) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= tubeSides; ++i) {
        // The remainder sends the last point back to angle 0, so it equals the first exactly and
        // the tube closes without a rounding gap.
        const float angle = 2 * kPi * (i % tubeSides) / tubeSides;
        profile.push_back({radius + thickness * std::cos(angle), thickness * std::sin(angle)});
    }
    return Skin(Spin(profile, sides), Plain(color), false);
}

Shape Model::Disc(float radius, Color color, int sides) {
    return JointedFace(Spin({{radius, 0}}, sides).front(), color);
}

Shape Model::Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    // The cylinder grows from the origin along y, so it has to be aimed before it is moved:
    // turning it afterwards would swing it about the origin. The two ends must differ, or there is
    // no direction to aim in.
    return Cylinder(radius, glm::distance(from, to), color, sides).Aim(to - from).At(from);
}

Shape Model::Spike(Vec3 base, Vec3 tip, float radius, Color color, int sides) {
    return Cone(radius, glm::distance(base, tip), color, sides).Aim(tip - base).At(base);
}

Shape Model::Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, Color color, int sides) {
    std::vector<Ring> rings;
    for (const Vec3& point : path) {
        // The number of rings so far is the index of this point: three points give 0, 0.5 and 1.
        // The path needs at least two.
        const float along = static_cast<float>(rings.size()) / static_cast<float>(path.size() - 1);
        rings.push_back({point, Vec2(glm::mix(startRadius, endRadius, along))});
    }
    return Loft(rings, color, sides);
}

Shape Model::Loft(const std::vector<Ring>& rings, Color color, int sides) {
    return Loft(rings, Plain(color), sides);
}

Shape Model::Loft(const std::vector<Ring>& rings, const LoftPainter& painter, int sides) {
    std::vector<Loop> loops;
    const Vec3 start = SpineDirection(rings, 0);
    const bool runsSideways = std::abs(start.x) > std::max(std::abs(start.y), std::abs(start.z));
    // Chosen so that `up` comes out as +y for a spine along x or z, whichever way it runs; hence
    // the -1 when it heads towards -z. For a spine straight up, `up` is -z.
    Vec3 across = runsSideways ? glm::cross(Vec3(0, 1, 0), start) : Vec3(start.z < -0.5f ? -1 : 1, 0, 0);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const Ring& ring = rings[i];
        const Vec3 spine = SpineDirection(rings, i);
        // Starting from the previous ring's direction keeps the corners in line from ring to ring,
        // so the skin does not twist as the spine bends.
        across = Across(spine, across);
        const Vec3 up = glm::cross(spine, across);
        const int joint = JointIndex(ring.joint);
        Loop& loop = loops.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * kPi * side / sides;
            // Side 0 lies on top and the next ones go round towards -across. The ring's radius.x
            // is its half width and radius.y its half height.
            loop.push_back(
                {ring.at + up * ring.radius.y * std::cos(angle) - across * ring.radius.x * std::sin(angle), joint});
        }
    }
    return Skin(loops, painter);
}

} // namespace Content
