/*
 * Draws the small parts that buildings are dressed with, from flat outlines to whole windows,
 * columns and flags. A part adds its faces to the model it is given and returns a Shape for the
 * caller to place; a part of several pieces draws them inside Group, so that the returned Shape
 * moves them as one. The flat outlines are the base of the wall parts, which stack them in thin
 * steps towards +z. No state is kept between calls.
 */
#include "content/buildings/parts/Fittings.h"

#include "content/island/Scenery.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Content::Buildings {
namespace {

using namespace Palette;

constexpr float kLayer = 0.06f; // a frame stands this far off its wall, clear of the cladding
// The step between the layers of one part: a pane lies at 0.08 and its bars at 0.1. Faces in the
// same plane would flicker against each other.
constexpr float kInlay = 0.02f;
constexpr float kFrameWidth = 0.14f;

using Outline = Shape (*)(Model&, Vec2, Color);

// The outline is drawn twice, and the smaller pane is lifted by one frame width because outlines
// stand on y = 0. A 1.7 by 1.2 window gets a 1.42 by 0.92 pane, with 0.14 of frame showing all
// round. Both sides of size must exceed 0.28.
Shape Glazed(Model& m, Outline outline, Vec2 size, Color frame, Color pane) {
    return m.Group([&] {
        outline(m, size, frame).At(0, 0, kLayer);
        outline(m, size - Vec2(2 * kFrameWidth), pane).At(0, kFrameWidth, kLayer + kInlay);
        Panel(m, {size.x - kFrameWidth, 0.08f}, frame).At(0, size.y / 2, kLayer + 2 * kInlay);
        // The upright bar is for wide windows; one 0.8 wide has just the crossbar.
        if (size.x > 0.9f)
            Panel(m, {0.08f, size.y - kFrameWidth}, frame).At(0, 0, kLayer + 2 * kInlay);
    });
}

// Centres the panel on the origin before laying it face up, so that the caller places a tile by
// its middle. The extra 0.01 keeps it clear of the platform's top.
Shape Tile(Model& m, Vec2 size, Color color) {
    return Panel(m, size, color).At(0, -size.y / 2, 0).Turn(-90, 0, 0).At(0, kFloor + 0.01f, 0);
}

} // namespace

Shape Platform(Model& m, Vec2 size, Region region) {
    // Both arrays are indexed by Region, so their order must follow the enum.
    constexpr std::array kEdges{White, WoodDark, StoneDark};
    constexpr std::array kPavings{Peach, Wood, StoneLight};
    const auto index = static_cast<std::size_t>(region);
    const Vec2 paved = size - Vec2(0.4f);
    // Rounding down keeps each strip at least 0.9 wide: a plot 5 wide has 4.6 to pave, which makes
    // 5 strips of 0.92. A plot under 1.3 wide gets none.
    const int strips = static_cast<int>(paved.x / 0.9f);
    const float pitch = paved.x / strips;
    return m.Group([&] {
        m.Box({size.x, kFloor, size.y}, kEdges[index]);
        for (int strip = 0; strip < strips; ++strip) {
            Tile(m, {pitch - 0.05f, paved.y}, Shade(kPavings[index], strip % 2 == 0 ? 1 : 0.94f))
                .At((strip + 0.5f) * pitch - paved.x / 2, 0, 0);
        }
    });
}

// Stands on y = 0, centred in x. The corners run anticlockwise as seen from +z, which is what
// makes that side the front.
Shape Panel(Model& m, Vec2 size, Color color) {
    const float x = size.x / 2;
    return m.Face({{-x, 0, 0}, {x, 0, 0}, {x, size.y, 0}, {-x, size.y, 0}}, color);
}

Shape Roundel(Model& m, float radius, Color color, int sides) {
    return m.Disc(radius, color, sides).Turn(90, 0, 0);
}

Shape Cutout(Model& m, std::vector<Vec2> outline, Color color) {
    std::vector<Vec3> corners;
    for (const Vec2& point : outline)
        corners.emplace_back(point, 0);
    // The turn at the first corner gives the direction of a convex outline, and a clockwise one is
    // reversed to face +z. This needs at least three points, the first three not in line.
    if (glm::cross(corners[1] - corners[0], corners[2] - corners[0]).z < 0)
        std::ranges::reverse(corners);
    return m.Face(corners, color);
}

Shape Arch(Model& m, Vec2 size, Color color) {
    const float x = size.x / 2;
    // The top is half a hexagon, about 0.87 of the half-width high. At 0.8 by 1.3 the sides stop
    // at 0.952.
    const float spring = size.y - x * 0.87f;
    return Cutout(m, {{-x, 0}, {x, 0}, {x, spring}, {x / 2, size.y}, {-x / 2, size.y}, {-x, spring}}, color);
}

Shape Window(Model& m, Vec2 size, Color frame, Color pane) {
    return Glazed(m, Panel, size, frame, pane);
}

Shape ArchedWindow(Model& m, Vec2 size, Color frame, Color pane) {
    return Glazed(m, Arch, size, frame, pane);
}

Shape Porthole(Model& m, float radius, Color frame) {
    return m.Group([&] {
        Roundel(m, radius, frame).At(0, 0, kLayer);
        Roundel(m, radius * 0.7f, Glass).At(0, 0, kLayer + kInlay);
    });
}

Shape Clock(Model& m, float radius, Color rim) {
    return m
        .Group([&] {
            m.Cylinder(1, 0.2f, rim, 12).Turn(90, 0, 0);
            Roundel(m, 0.82f, White, 12).At(0, 0, 0.22f);
            Panel(m, {0.13f, 0.68f}, Ink).At(0, 0, 0.25f);
            // Turned 115 degrees anticlockwise from twelve, so the clock reads about eight.
            Panel(m, {0.15f, 0.48f}, Ink).Turn(0, 0, 115).At(0, 0, 0.25f);
        })
        .Scale(radius);
}

Shape Door(Model& m, Vec2 size, Color frame, Color leaf) {
    return m.Group([&] {
        Arch(m, size, frame).At(0, 0, kLayer);
        // The leaf is not lifted, so the frame shows at the sides and top but leaves no sill. A
        // 1.5 by 2.4 door has a 1.08 by 2.19 leaf.
        Arch(m, size - Vec2(3 * kFrameWidth, 1.5f * kFrameWidth), leaf).At(0, 0, kLayer + kInlay);
        Panel(m, {0.06f, size.y - 2 * kFrameWidth}, Shade(leaf, 0.6f)).At(0, 0, kLayer + 2 * kInlay);
        Roundel(m, 0.11f, Gold, 4).At(0.2f, size.y * 0.42f, kLayer + 2 * kInlay).Mirror();
    });
}

Shape Awning(Model& m, Vec2 widthAndReach, Color first, Color second) {
    const float reach = widthAndReach.y;
    const float drop = reach * 0.5f;
    // The lowest bit makes the count odd, so both ends have the first colour, and a narrow awning
    // still gets one stripe. A width of 2.3 gives 4, raised to 5.
    const int stripes = static_cast<int>(widthAndReach.x / 0.55f) | 1;
    const float x = widthAndReach.x / stripes / 2;
    return m.Group([&] {
        for (int stripe = 0; stripe < stripes; ++stripe) {
            const Color color = stripe % 2 == 0 ? first : second;
            m.Group([&] {
                 m.Face({{-x, -drop, reach}, {x, -drop, reach}, {x, 0, 0}, {-x, 0, 0}}, color);
                 Cutout(m, {{-x, 0}, {-x * 0.55f, -0.3f}, {x * 0.55f, -0.3f}, {x, 0}}, color).At(0, -drop, reach);
             }).At(x * (2 * stripe + 1 - stripes), 0, 0);
        }
    });
}

// The height must be above 0.7, or the shaft between the two flared ends vanishes.
Shape Column(Model& m, float height, Color color) {
    return m.Lathe({{0.4f, 0}, {0.27f, 0.35f}, {0.24f, height - 0.35f}, {0.4f, height}}, color, 6);
}

Shape Star(Model& m, float radius, Color color, int points) {
    // The angle from a point of the star to the notch beside it, 36 degrees for five points. One
    // facet is mirrored into a whole ray, repeated around z, and mirrored again for the back: 20
    // facets in all.
    const float half = Engine::kPi / points;
    const Vec3 notch = Vec3(std::sin(half), std::cos(half), 0) * radius * 0.52f;
    return m.Face({{0, 0, radius * 0.28f}, notch, {0, radius, 0}}, color).Mirror().Around(points, {0, 0, 1}).MirrorZ();
}

Shape Coin(Model& m, float radius) {
    return m
        .Group([&] {
            m.Lathe({{1, -0.16f}, {1, 0.16f}, {0.8f, 0.16f}, {0.76f, 0.08f}, {0, 0.08f}},
                    Banded({GoldDark, Yellow, GoldDark, Amber}), 12)
                .Turn(90, 0, 0);
            Star(m, 0.6f, Yellow).At(0, 0, 0.09f);
        })
        .Scale(radius);
}

Shape Lifebuoy(Model& m) {
    // Runs after the turn, because the test needs the ring upright in x and y. Opposite quarters
    // share a colour.
    return m.Torus(0.42f, 0.16f, White, 8, 3).Turn(90, 0, 0).Paint([](const Facet& facet) {
        return facet.center.x * facet.center.y > 0 ? Red : White;
    });
}

Shape Pennant(Model& m, float height, Color color) {
    return m.Group([&] {
        m.Cone(0.09f, height + 0.3f, Gold, 3);
        m.Face({{0, height, 0}, {0, height - 0.6f, 0}, {-0.95f, height - 0.3f, 0.1f}}, color).TwoSided();
    });
}

Shape Bunting(Model& m, Vec3 from, Vec3 to, int flags) {
    constexpr std::array kColors{Red, Yellow, Blue, White, Green};
    // The curve below peaks at a quarter of this, so a string 4 long hangs 0.3 lower in the
    // middle.
    const float sag = glm::distance(from, to) * 0.3f;
    const auto along = [&](int knot) {
        const float part = static_cast<float>(knot) / flags;
        return glm::mix(from, to, part) - Vec3(0, sag * part * (1 - part), 0);
    };
    return m.Group([&] {
        for (int flag = 0; flag < flags; ++flag) {
            const Vec3 tip = (along(flag) + along(flag + 1)) / 2.0f - Vec3(0, 0.6f, 0);
            m.Face({along(flag), along(flag + 1), tip}, kColors[flag % kColors.size()]).TwoSided();
        }
    });
}

Shape Torch(Model& m) {
    return m.Lathe({{0.11f, 0}, {0.09f, 1.7f}, {0.3f, 2.1f}, {0.16f, 2.1f}, {0.27f, 2.35f}, {0, 2.9f}},
                   Banded({WoodDark, Straw, Mud, Orange, Yellow}), 4);
}

Shape Lantern(Model& m, Color post) {
    // Banded takes one colour for each step of the profile: the third, Lemon, is the glass from
    // 1.9 to 2.5.
    return m.Lathe({{0.22f, 0}, {0.08f, 0.4f}, {0.08f, 1.9f}, {0.36f, 2.5f}, {0.46f, 2.5f}, {0, 2.9f}},
                   Banded({post, post, Lemon, post, post}), 4);
}

Shape Barrel(Model& m, Color color) {
    return m.Lathe({{0.45f, 0}, {0.57f, 0.45f}, {0.57f, 0.65f}, {0.45f, 1.1f}}, Banded({color, Slate, color}), 6)
        .Top(Shade(color, 1.15f));
}

Shape Scenery(Model& m, std::string_view kind, float scale) {
    return m.Add(Island::SceneryNamed(kind).model).Scale(scale);
}

} // namespace Content::Buildings
