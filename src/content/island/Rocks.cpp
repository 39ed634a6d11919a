// Stone, bones and the landmarks made of them.
#include "content/island/Scenery.h"

namespace Content::Island {
namespace {

using namespace Palette;

// Both stones start 0.1 below the ground, so that their roughened undersides leave no gap.
void Boulders(Model& m, Color stone, Color top) {
    Lump(m, {1.9F, 1.25F, 1.6F}, stone, 21, 5).Top(top).At(-0.15F, -0.1F, 0.1F);
    m.Lathe({{0.55F, 0}, {0.3F, 0.6F}}, Shade(stone, 1.08F), 4).Roughen(0.1F, 22).At(0.8F, -0.1F, -0.5F);
}

void Pebbles(Model& m, Color color) {
    m.Cone(0.42F, 0.3F, color, 5).Roughen(0.06F).At(-0.2F, -0.04F, 0);
    m.Cone(0.28F, 0.22F, Shade(color, 1.15F), 4).At(0.4F, -0.04F, -0.25F);
}

void Crystal(Model& m) {
    // A four-sided shard, widest at two thirds of its height and closed to a point at 1.8. The
    // callers scale it before they turn and move it, so that their offsets are not scaled.
    const auto shard = [&](Color color) { return m.Lathe({{0.22F, 0}, {0.36F, 1.2F}, {0, 1.8F}}, color, 4); };
    shard(Lavender).Turn(0, 20, 6).Dapple(0.08F);
    shard(Purple).Scale(0.7F).Turn(0, 0, -32).At(0.25F, 0, -0.1F);
    shard(Sky).Scale(0.55F).Turn(-15, 0, 36).At(-0.2F, 0, -0.15F);
}

void Crystals(Model& m) {
    Lump(m, {4.4F, 1.1F, 4}, Clay, 23, 7).At(0, -0.1F, 0);
    // At 2.5 times its size the shard's foot has a radius of 0.55, and its flats lie 0.55 × cos
    // 45° = 0.39 from the middle; the post of 0.38 in Rocks() depends on this scale.
    m.Group([&] { Crystal(m); }).Scale(2.5F).At(0, 0.5F, 0.2F);
    m.Group([&] { Crystal(m); }).Scale(1.1F).Turn(0, 60, 0).At(1.4F, 0.3F, -1).Mirror();
}

void Spire(Model& m) {
    // Five profile points make four bands, which alternate between the two stones.
    const auto layered = [](int band, int) { return band % 2 == 0 ? Stone : StoneLight; };
    m.Lathe({{1.3F, -0.2F}, {1, 1.5F}, {1.05F, 2.6F}, {0.7F, 4}, {0.8F, 5}}, layered, 5).Roughen(0.16F, 24).Top(Moss);
}

// The three columns and the three posts in Rocks() repeat the same places and heights, so they
// must change together.
void Basalt(Model& m) {
    m.Cylinder(0.75F, 3.8F, Charcoal, 6).Top(Slate);
    m.Cylinder(0.65F, 2.5F, Charcoal, 6).Top(Slate).At(1, 0, -0.4F);
    m.Cylinder(0.6F, 1.5F, Charcoal, 6).Top(Slate).At(-0.6F, 0, -0.9F);
}

void LavaRock(Model& m) {
    // At 0.06 the glow clears the topmost patch of LayTurf, which lies 0.028 up, even when Scatter
    // shrinks it to 0.85 (0.051).
    m.Disc(1.25F, Orange, 6).At(0, 0.06F, 0);
    Boulders(m, Charcoal, Slate);
}

void LavaCrack(Model& m) {
    const std::vector<Vec3> course{
        {-1.7F, 0, 0.3F}, {-0.9F, 0, -0.05F}, {-0.1F, 0, -0.15F}, {0.8F, 0, 0.12F}, {1.7F, 0, 0.05F}};
    const auto seam = [&](float width, Color color) {
        // Half the seam's width at a point of the course; the first and last points get 0.02, so
        // the crack runs out thin at both ends.
        const auto half = [&](std::size_t i) {
            return Vec3(0, 0, i == 0 || i + 1 == course.size() ? 0.02F : width / 2);
        };
        return m.Group([&] {
            for (std::size_t i = 1; i < course.size(); ++i)
                m.Face({course[i - 1] - half(i - 1), course[i - 1] + half(i - 1), course[i] + half(i),
                        course[i] - half(i)},
                       color);
        });
    };
    // The wide mud lies 0.02 under the narrow glow and shows as a rim of (0.9 - 0.34) / 2 = 0.28
    // on either side.
    seam(0.9F, Mud).At(0, 0.06F, 0);
    seam(0.34F, OrangeDark).At(0, 0.08F, 0);
}

void Ribs(Model& m) {
    // Each rib thins from 0.15 to nothing. The three are repeated first, each 0.15 lower than the
    // last, and then mirrored into pairs whose tips end 0.3 apart.
    m.Tube({{-0.6F, -0.1F, 0.7F}, {-0.6F, 0.8F, 0.65F}, {-0.6F, 1.3F, 0.15F}}, 0.15F, 0, Bone, 3)
        .Repeat(3, {0.6F, -0.15F, 0})
        .MirrorZ();
}

void Ruin(Model& m) {
    // The parts stack by height: two slabs up to 1, pillars from 1 to 4.8, and a lintel that
    // starts at 4.7 to sink into them. The posts in Rocks() therefore have a base of 1, and
    // raising a slab means moving all that stands on it.
    m.Box({6, 0.5F, 5}, Stone).Top(StoneLight);
    m.Box({4.8F, 0.5F, 3.8F}, Stone).Top(Engine::Lerp(StoneLight, Moss, 0.4F)).At(0, 0.5F, 0.3F);
    m.Box({1.1F, 3.8F, 1.1F}, StoneLight).Taper(0.85F).At(1.6F, 1, 0.9F).Mirror();
    m.Box({5, 0.8F, 1.5F}, Stone).Roughen(0.1F).Top(Moss).At(0, 4.7F, 0.9F);
    m.Spike({-1.9F, 5.4F, 0.1F}, {-1.9F, 3.2F, 0.1F}, 0.2F, Leaf, 3).Repeat(3, {0.7F, 0, 0});
    m.Cylinder(0.7F, 0.5F, StoneDark, 6).At(0, 1, 0.2F);
    m.Ellipsoid({0.7F, 0.95F, 0.7F}, Gold, 7).At(0, 2.35F, 0.2F);
}

void Volcano(Model& m) {
    const auto layered = [](int band, int) {
        // Eight profile points make seven bands, one colour for each; a further point without a
        // further colour would make `at` throw.
        return std::array{Clay, Shade(Clay, 0.88F), Earth, Mud, Charcoal, Red, Amber}.at(band);
    };
    // The profile climbs to the rim at 8.6 and then turns inwards and down, which forms the
    // crater's floor.
    m.Lathe({{6.6F, -0.4F}, {5, 1.8F}, {3.8F, 4}, {2.9F, 6.3F}, {2.4F, 8.4F}, {1.95F, 8.6F}, {1.6F, 8.1F}, {0, 8.2F}},
            layered, 12)
        .Roughen(0.18F, 25)
        .Dapple(0.05F);
    const std::vector<Vec3> flow{
        {0, 8.35F, -1.6F}, {0, 8.3F, -2.3F}, {0.35F, 6.3F, -2.8F}, {-0.3F, 4, -3.7F}, {0.4F, 1.8F, -4.9F}};
    // The streams share one course, turned about the mountain's axis. The later two drop the last
    // one and two points, so they stop higher up the slope.
    m.Tube(flow, 0.6F, 0.3F, Orange).Turn(0, 12, 0);
    m.Tube({flow.begin(), flow.end() - 1}, 0.5F, 0.2F, Coral).Turn(0, -45, 0);
    m.Tube({flow.begin(), flow.end() - 2}, 0.5F, 0.25F, Coral).Turn(0, 65, 0);
    m.Ball(0.7F, Silver, 6).At(0.3F, 9.9F, 0.3F);
    m.Ball(1.1F, White, 6).At(1.1F, 11.2F, 0.8F);
    m.Ball(0.8F, White, 6).At(2.2F, 11.6F, 0.9F);
}

void HotSpring(Model& m) {
    // The water lies 0.03 above the rim's height of 0.7 and the inner disc 0.03 above that. A
    // radius must be more than 0.4, or no water is left.
    const auto terrace = [&](float radius, Color water) {
        return m.Group([&] {
            m.Lathe({{radius + 0.3F, -0.2F}, {radius, 0.7F}}, Cream, 9).Dapple(0.04F);
            m.Disc(radius - 0.4F, water, 9).At(0, 0.73F, 0);
            m.Disc(radius * 0.5F, Shade(water, 0.9F), 9).At(0, 0.76F, 0);
        });
    };
    terrace(3.8F, Shallows);
    // Each basin is raised by 0.7, the height of the wall below it, and its wall starts 0.2 lower,
    // so it is sunk into the one beneath.
    terrace(2.4F, Sea).At(0.7F, 0.7F, 1.2F);
    terrace(1.3F, Sky).At(1, 1.4F, 2);
    m.Ball(0.5F, White, 5).At(1, 3, 2);
    m.Ball(0.75F, White, 5).At(1.4F, 4.2F, 2.2F);
}

} // namespace

// Each entry holds the ground radius, the posts and the builder. Post radii keep to the flats of
// the faceted shape: basalt's six-sided column of 0.75 gives 0.75 × cos 30° = 0.65, and the hot
// spring's nine sides give 3.8 × cos 20° = 3.57, cut to 3.55. Resizing a shape means working out
// its post again.
SceneryKinds Rocks() {
    return {
        {"rock", {1, {}, [](Model& m) { Boulders(m, Stone, StoneLight); }}},
        {"mossy_rock", {1, {}, [](Model& m) { Boulders(m, Stone, Moss); }}},
        {"red_rock", {1, {}, [](Model& m) { Boulders(m, Clay, Cliff); }}},
        {"lava_rock", {1.2F, {}, LavaRock}},
        {"lava_crack", {1.8F, {}, LavaCrack}},
        {"pebbles", {0.5F, {}, [](Model& m) { Pebbles(m, Stone); }}},
        {"embers", {0.5F, {}, [](Model& m) { Pebbles(m, OrangeDark); }}},
        {"crystal", {0.8F, {}, Crystal}},
        {"ribs", {1, {}, Ribs}},
        {"spire", {1.2F, {{{0, 0}, 0.65F, 4}}, Spire}},
        {"basalt", {1.2F, {{{0, 0}, 0.65F, 3.8F}, {{1, -0.4F}, 0.56F, 2.5F}, {{-0.6F, -0.9F}, 0.52F, 1.5F}}, Basalt}},
        {"crystals", {2.3F, {{{0, 0.2F}, 0.38F, 4}}, Crystals}},
        {"ruin", {3.6F, {{{1.6F, 0.9F}, 0.45F, 3.8F, 1}, {{-1.6F, 0.9F}, 0.45F, 3.8F, 1}}, Ruin}},
        {"volcano", {6, {{{0, 0}, 5.35F, kFoot}}, Volcano}},
        {"hot_spring", {4.1F, {{{0, 0}, 3.55F, kFoot}}, HotSpring}},
    };
}

} // namespace Content::Island
