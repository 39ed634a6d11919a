// The solids of Model that have flat sides.
#include "content/kit/Model.h"

#include <algorithm>

namespace Content {

namespace {

// Positive when b points anticlockwise of a, zero when they are parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool RunsAnticlockwise(const std::vector<Vec2>& outline) {
    // Sums twice the signed area: the unit square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 =
    // 2, and its reverse -2.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    return area > 0;
}

using Ear = std::array<Vec2, 3>;

bool IsEar(const Ear& ear, const std::vector<Vec2>& outline) {
    const auto [a, b, c] = ear;
    const auto inside = [&](Vec2 p) {
        // The ear's own corners lie on its border and would count as inside, so they are left out
        // by position. Any other point on the border does block the ear.
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    };
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(outline, inside);
}

/// Cuts an anticlockwise outline into triangles, one ear at a time.
std::vector<Ear> Triangulate(std::vector<Vec2> outline) {
    std::vector<Ear> ears;
    std::size_t tip = 0;
    // Each cut removes one corner and starts the search again, as it may turn a neighbour into an
    // ear. An L of six corners gives four triangles. The loop also ends when a whole round finds
    // no ear, leaving the rest uncut.
    while (outline.size() >= 3 && tip < outline.size()) {
        const std::size_t count = outline.size();
        const Ear ear{outline[(tip + count - 1) % count], outline[tip], outline[(tip + 1) % count]};
        if (IsEar(ear, outline)) {
            ears.push_back(ear);
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(tip));
            tip = 0;
        } else {
            ++tip;
        }
    }
    return ears;
}

/// A level rectangle about the y axis with its corners cut off, clockwise from above.
std::vector<Model::Corner> Rectangle(float halfX, float halfZ, float y, float cut = 0) {
    // Every corner is given as two points, which coincide when the cut is 0. All rectangles thus
    // have eight corners, as Skin needs to join them.
    const float innerX = halfX - cut;
    const float innerZ = halfZ - cut;
    return {{{innerX, y, halfZ}},   {{halfX, y, innerZ}},   {{halfX, y, -innerZ}}, {{innerX, y, -halfZ}},
            {{-innerX, y, -halfZ}}, {{-halfX, y, -innerZ}}, {{-halfX, y, innerZ}}, {{-innerX, y, halfZ}}};
}

} // namespace

Shape Model::Box(Vec3 size, Color color, float bevel) {
    const float x = size.x / 2;
    const float z = size.z / 2;
    // Kept to half of each side, or the loops would cross: a box of 4 by 3 by 4 with a bevel of 2
    // gets 1.5. At 0 the loops coincide in pairs and AddTriangle drops the empty facets.
    const float cut = std::min({bevel, x, z, size.y / 2});
    return Skin({Rectangle(x - cut, z - cut, 0), Rectangle(x, z, cut, cut), Rectangle(x, z, size.y - cut, cut),
                 Rectangle(x - cut, z - cut, size.y)},
                [color](int, int) { return color; });
}

Shape Model::Extrude(const std::vector<Vec2>& outline, float depth, Color color) {
    std::vector<Vec2> points = outline;
    if (!RunsAnticlockwise(points)) {
        std::ranges::reverse(points);
    }
    const float half = depth / 2;
    std::vector<Loop> loops(2);
    for (const Vec2& point : points) {
        loops[0].push_back({Vec3(point, -half)});
        loops[1].push_back({Vec3(point, half)});
    }
    // Skin's own caps are fans, which fit convex outlines only, so the ends are left open here and
    // closed with ears. The shape was begun before them and so includes them.
    const Shape shape = Skin(loops, [color](int, int) { return color; }, false);
    for (const auto& [a, b, c] : Triangulate(points)) {
        AddTriangle({Vec3(a, half)}, {Vec3(b, half)}, {Vec3(c, half)}, color);
        AddTriangle({Vec3(c, -half)}, {Vec3(b, -half)}, {Vec3(a, -half)}, color);
    }
    return shape;
}

Shape Model::Slab(const std::vector<Vec2>& plan, float height, Color color) {
    // The turn lays the outline's y along z and its depth along y; the lift then brings the
    // underside to 0.
    return Extrude(plan, height, color).Turn(90, 0, 0).At(0, height / 2, 0);
}

Shape Model::GableRoof(Vec3 size, Color color) {
    return Extrude({{-size.x / 2, 0}, {size.x / 2, 0}, {0, size.y}}, size.z, color);
}

Shape Model::HipRoof(Vec3 size, Color color) {
    const float x = size.x / 2;
    const float z = size.z / 2;
    // The shorter side shrinks to nothing at the top. A roof 6 by 4 has x = 3, z = 2 and run = 2,
    // which leaves a ridge 2 long along x.
    const float run = std::min(x, z);
    return Skin({Rectangle(x, z, 0), Rectangle(x - run, z - run, size.y)}, [color](int, int) { return color; });
}

} // namespace Content
