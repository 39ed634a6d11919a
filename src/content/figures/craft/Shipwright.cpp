/*
 * Builds hulls and the fittings that go on them, for ships that float at y = 0 with the bow
 * towards +x. One outline, the deck plan, shapes the strakes, the bulwark and the foam, so they
 * agree at any size. Fittings are made round their own origin and returned as one shape, which the
 * caller then places; the hull and the bunting go straight to their final position.
 */
#include "content/figures/craft/Shipwright.h"

#include <array>
#include <cmath>

namespace Content::Figures {

using namespace Palette;

namespace {

/// A strake of the hull between two heights, with the size of the plan at each.
Shape AddStrake(Model& model, const std::vector<Vec2>& plan, Vec2 heights, Vec2 scales, Color color) {
    // The taper is relative to the lower edge, and the scaling then applies to both: for 0.8 and
    // 0.93 the top is widened by 1.1625, and 0.8 times that is 0.93 again. Height is left
    // unscaled.
    return model.Slab(plan, heights.y - heights.x, color)
        .Taper(scales.y / scales.x)
        .Scale(scales.x, 1, scales.x)
        .At(0, heights.x, 0);
}

void AddBulwark(Model& model, const std::vector<Vec2>& plan, const Hull& hull) {
    constexpr float kThickness = 0.26f;
    // A factor for each axis, so that the wall is equally thick at the ends and the sides. For a
    // hull of 13 by 4.5 they are 0.96 and about 0.88.
    const Vec2 inwards(1 - 2 * kThickness / hull.length, 1 - 2 * kThickness / hull.beam);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const Vec2 from = plan[i];
        const Vec2 to = plan[(i + 1) % plan.size()];
        // One slab for each edge of the plan. It overhangs the side by 2% and starts 0.1 below the
        // deck, which leaves no gap, and it still ends at the bulwark's height above the deck.
        model.Slab({from * 1.02f, to * 1.02f, to * inwards, from * inwards}, hull.bulwark + 0.1f, hull.rim)
            .At(0, hull.deck - 0.1f, 0);
    }
}

/// Flat blobs of foam all along the waterline.
void AddFroth(Model& model, const std::vector<Vec2>& waterline) {
    constexpr float kSpacing = 1.1f;
    constexpr std::array kRadii{0.85f, 0.6f, 0.75f};
    std::size_t blobs = 0;
    for (std::size_t i = 0; i < waterline.size(); ++i) {
        const Vec2 next = waterline[(i + 1) % waterline.size()];
        // An edge of 2.5 gets 3 blobs, at 0, 1/3 and 2/3. Its far end is left to the next edge, so
        // no corner gets two. An edge without length gets none, and nothing is divided by zero.
        const float steps = std::ceil(glm::distance(waterline[i], next) / kSpacing);
        for (int step = 0; step < steps; ++step) {
            const Vec2 place = glm::mix(waterline[i], next, step / steps);
            model.Disc(kRadii[blobs++ % kRadii.size()], Foam, 7).At(place.x, 0.16f, place.y);
        }
    }
}

} // namespace

std::vector<Vec2> DeckPlan(float length, float beam) {
    // Half the outline's size, as fractions: a pointed bow at +x, a flat stern, and both sides
    // alike. The points go round once without repeating the first, so users join the last to it
    // themselves.
    std::vector<Vec2> plan{{1, 0},         {0.8f, 0.5f},   {0.5f, 0.86f}, {0.15f, 1},      {-0.7f, 1},
                           {-0.92f, 0.8f}, {-1, 0.4f},     {-1, -0.4f},   {-0.92f, -0.8f}, {-0.7f, -1},
                           {0.15f, -1},    {0.5f, -0.86f}, {0.8f, -0.5f}};
    for (Vec2& point : plan) {
        point *= Vec2(length, beam) / 2.0f;
    }
    return plan;
}

void AddHull(Model& model, const Hull& hull) {
    constexpr float kDraught = 0.7f;
    const std::vector<Vec2> plan = DeckPlan(hull.length, hull.beam);
    const float boot = 0.42f * hull.deck;
    // Both strakes have the scale 0.93 where they meet, so the side runs on without a step.
    AddStrake(model, plan, {-kDraught, boot}, {0.8f, 0.93f}, hull.bottom);
    AddStrake(model, plan, {boot, hull.deck}, {0.93f, 1}, hull.side).Top(WoodLight);
    AddBulwark(model, plan, hull);
    // The bottom strake widens from 0.8 to 0.93 on its way up through the water, and is close to
    // 0.88 at the waterline.
    AddFroth(model, DeckPlan(0.88f * hull.length, 0.88f * hull.beam));
}

Shape AddRailing(Model& model, const std::vector<Vec2>& plan, float height, Color color) {
    return model.Group([&] {
        const float radius = 0.1f * height;
        // The plan is treated as closed. Posts stand only at its points, so a long straight side
        // needs extra points to get more of them.
        for (std::size_t i = 0; i < plan.size(); ++i) {
            const Vec2 next = plan[(i + 1) % plan.size()];
            const Vec3 top(plan[i].x, height, plan[i].y);
            model.Rod(top, {next.x, height, next.y}, radius, color, 3);
            model.Cylinder(radius, height, color, 3).At(top.x, 0, top.z);
        }
    });
}

Shape AddCabin(Model& model, const Cabin& cabin) {
    return model.Group([&] {
        const Vec3 size = cabin.size;
        // The windows share the length less a margin of 0.2 at each end. With a length of 7 and 6
        // windows the pitch is 1.1, and their middles run from -2.75 to 2.75. The number of
        // windows must not be zero.
        const float pitch = (size.x - 0.4f) / static_cast<float>(cabin.windows);
        model.Box(size, cabin.wall, 0.1f);
        // Each box passes right through the cabin and stands out 0.03 on either side, so it makes
        // a window in both walls.
        model.Box({0.72f * pitch, 0.38f * size.y, size.z + 0.06f}, Sky)
            .At(0.2f + (pitch - size.x) / 2, 0.42f * size.y, 0)
            .Repeat(cabin.windows, {pitch, 0, 0});
        model.Box({size.x + 0.06f, 0.38f * size.y, size.z - 0.5f}, Sky).At(0, 0.42f * size.y, 0);
        model.Box({size.x + 0.4f, 0.2f, size.z + 0.35f}, cabin.roof, 0.08f).At(0, size.y - 0.05f, 0);
    });
}

Shape AddFunnel(Model& model, float radius, float height, Color color, Color band) {
    return model.Group([&] {
        // One colour for each of the four bands between the five rings below. Another ring needs
        // another colour, or at() throws.
        const std::array colors{color, band, color, Charcoal};
        model
            .Lathe(
                {{radius, 0},
                 {radius, 0.5f * height},
                 {radius, 0.72f * height},
                 {radius, 0.85f * height},
                 {1.12f * radius, height}},
                [&](int index, int) { return colors.at(index); }, 10)
            .Top(Ink);
        model.Ball(0.6f * radius, White, 6).At(-0.2f * radius, height + 0.6f * radius, 0);
        model.Ball(0.85f * radius, White, 6).At(-1.2f * radius, height + 1.5f * radius, 0);
    });
}

Shape AddPortholes(Model& model, int count, float spacing, float radius) {
    return model
        .Group([&] {
            // Built lying flat, with the rim's body below the surface and the glass just above it.
            // The turn then makes it face -z, so callers place it on that side of a hull and
            // mirror it.
            model.Cylinder(radius, 0.3f, Gold, 6).At(0, -0.3f, 0);
            model.Disc(0.7f * radius, Sky, 6).At(0, 0.02f, 0);
        })
        .Turn(-90, 0, 0)
        .Repeat(count, {spacing, 0, 0});
}

Shape AddLifebuoy(Model& model, float radius) {
    return model.Torus(radius, 0.36f * radius, White, 8, 4)
        .Turn(0, 22.5f, 0)
        .Paint([](const Facet& facet) { return facet.center.x * facet.center.z > 0 ? Red : White; })
        .Turn(90, 0, 0);
}

Shape AddFlag(Model& model, float height, Color color) {
    return model.Group([&] {
        model.Cylinder(0.06f, height, White, 4);
        model.Ball(0.12f, Gold, 4).At(0, height, 0);
        // The pennant flies aft, towards -x, and keeps its size whatever the height of the pole.
        model.Extrude({{0, 0}, {-1.2f, -0.3f}, {0, -0.7f}}, 0.05f, color).At(0, height - 0.1f, 0);
    });
}

Shape AddParasol(Model& model, float radius, Color color) {
    return model.Group([&] {
        const float height = 1.5f * radius;
        model.Cylinder(0.06f, height, White, 4);
        model.Lathe({{radius, height}, {0, height + 0.45f * radius}},
                    [&](int, int side) { return side % 2 == 0 ? color : White; });
    });
}

void AddBunting(Model& model, Vec3 from, Vec3 to, int flags) {
    constexpr std::array kColors{Red, Yellow, Teal, Pink, Blue};
    // The number of flags must not be zero. A string 4.2 long with 6 flags has steps of 0.7; each
    // flag fills 0.85 of its step, which leaves a gap, and hangs down 0.63.
    const Vec3 step = (to - from) / static_cast<float>(flags);
    model.Rod(from, to, 0.035f, White, 3);
    for (int flag = 0; flag < flags; ++flag) {
        const Vec3 start = from + step * static_cast<float>(flag);
        const Vec3 tip = start + 0.45f * step - Vec3(0, 0.9f * glm::length(step), 0);
        model.Face({start, start + 0.85f * step, tip}, kColors[flag % kColors.size()]).TwoSided();
    }
}

} // namespace Content::Figures
