// What can be bought for a nest on dry land. Each fills its plot at knee height, since the whole plot stops the avatar.
#include "content/buildings/Building.h"
#include "content/buildings/Buildings.h"
#include "content/buildings/parts/Fittings.h"
#include "content/dinos/models/props/Finds.h"
#include "content/island/Scenery.h"

namespace Content::Buildings {
namespace {

using namespace Palette;
using Island::Frond;
using Island::Lump;

// The rim lies 0.05 below the ground and the top rises only from 0.3 to 0.35, so things set on it
// at about y 0.2 to 0.33 sink in a little and show no gap.
Shape Mound(Model& m, Color color) {
    return m.Lathe({{2.35f, -0.05f}, {2.05f, 0.3f}, {0, 0.35f}}, color, 10).Dapple(0.04f);
}

/// Water in a ring of stones.
Shape Pool(Model& m, float radius, int stones, Color stone) {
    return m.Group([&] {
        // The flat top at 0.3 is cut at 0.6 of the radius only to take two colours, Shallows
        // outside and Sea within.
        m.Lathe({{radius, 0}, {radius, 0.3f}, {radius * 0.6f, 0.3f}, {0, 0.3f}}, Banded({Sea, Shallows, Sea}), stones);
        // Moves and turns apply in the order written: a stone goes out to the rim first and is
        // then swung about the middle. Turned first, the stones would pile up at one spot. Of 10
        // stones, number 3 has size 0.9 and stands at 108 degrees. An even count keeps the two
        // shades alternating where the ring closes.
        for (int i = 0; i < stones; ++i) {
            const float size = 0.9f + 0.15f * (i % 3);
            Lump(m, {size * 1.4f, size * 0.65f, size * 0.85f}, Shade(stone, i % 2 == 0 ? 1 : 0.88f), i, 5)
                .At(0, 0, radius)
                .Turn(0, 360.0f * i / stones, 0);
        }
    });
}

// Left at the size of the shared profile; the callers scale it, by 3.4 for the statue and 1.2 for
// the eyrie.
Shape Egg(Model& m, Color shell, Color band, int sides) {
    return m.Lathe(Dinos::EggProfile(), Banded({shell, shell, band}), sides);
}

void Feeder(Building& b) {
    Mound(b.body, SandDark);
    b.body.Box({3.2f, 0.8f, 1.2f}, Wood).Taper(1.15f).Top(WoodDark).At(0, 0.25f, 1.15f);
    b.body.Box({0.3f, 3.3f, 0.3f}, WoodDark).At(1.55f, 0.2f, -0.8f).Mirror();
    // The count of Repeat includes the first: five rods from x -1.2 in steps of 0.6 end at 1.2, so
    // the row is even on both sides.
    b.body.Rod({-1.2f, 1.1f, -0.6f}, {-1.2f, 2.3f, 0.1f}, 0.09f, WoodLight, 3).Repeat(5, {0.6f, 0, 0});
    b.body.Box({3.2f, 0.16f, 0.16f}, Wood).At(0, 2.25f, 0.1f);
    Lump(b.body, {3.2f, 1.7f, 1.7f}, Straw, 1).At(0, 1.1f, -0.75f);
    // Mirrored about its own origin before it is moved, so the two halves lie back to back over
    // the posts at z -0.8. Mirrored after the move, the second would land at z 0.8.
    Awning(b.roof, {4, 1.15f}, Red, White).MirrorZ().At(0, 3.65f, -0.8f);
    b.roof.Box({4.1f, 0.25f, 0.3f}, WoodDark).At(0, 3.5f, -0.8f);
    b.crown.Lathe({{0.3f, 0}, {0.55f, 0.35f}, {0.42f, 0.75f}, {0, 0.9f}}, Striped(LeafDark, Lime))
        .At(1.1f, 0.85f, 1.15f);
    b.crown.Ball(0.3f, Red, 5).At(-0.2f, 1.2f, 1.4f).Repeat(2, {0.5f, 0, 0});
    b.crown.Ball(0.3f, Yellow, 5).At(0.05f, 1.3f, 0.95f);
    // The fronds on the next line repeat by the same -0.48, which keeps a tuft on each spike.
    // Change both steps together.
    b.crown.Spike({-0.9f, 1.4f, 0.8f}, {-0.8f, 1.1f, 1.9f}, 0.22f, Orange).Repeat(2, {-0.48f, 0, 0});
    Frond(b.crown, {0.4f, 0.4f, 0.7f}, 0.5f, Green).Around(3).At(-0.9f, 1.4f, 0.75f).Repeat(2, {-0.48f, 0, 0});
}

void Pond(Building& b) {
    Pool(b.body, 1.9f, 10, StoneLight);
    Scenery(b.crown, "reeds", 1.1f).At(1.1f, 0.2f, -1.2f);
    Scenery(b.crown, "fern", 0.7f).At(-1.5f, 0.4f, -1.4f);
    // The discs float 0.04 above the water at 0.3, so the two surfaces do not coincide. The second
    // lies at x -0.2, z -0.7; the pink flower sits on the first.
    b.crown.Disc(0.42f, Leaf, 7).At(0.7f, 0.34f, 0.6f).Repeat(2, {-0.9f, 0, -1.3f});
    b.crown.Spike({0, 0, 0}, {0, 0.35f, 0.3f}, 0.14f, Pink, 3).Around(5).At(0.7f, 0.36f, 0.6f);
    // Modelled about its own origin with the beak towards +z, then turned and moved as one. Turned
    // after the move, it would swing round the middle of the pond instead.
    b.crown
        .Group([&] {
            b.crown.Ellipsoid({0.36f, 0.3f, 0.5f}, Yellow, 6);
            b.crown.Ball(0.26f, Yellow, 6).At(0, 0.42f, 0.28f);
            b.crown.Spike({0, 0.4f, 0.45f}, {0, 0.38f, 0.78f}, 0.13f, OrangeDark);
        })
        .Turn(0, 55, 0)
        .At(-0.6f, 0.45f, 0.3f);
}

void ShadeTree(Building& b) {
    Mound(b.body, GrassDark);
    b.body.Lathe({{1, 0.2f}, {0.6f, 1.2f}, {0.55f, 3}, {0.8f, 4}}, Earth, 6).Dapple(0.06f);
    // The tip of each root drops to y 0.2 at a reach of 2, where the mound is about 0.3 high, so
    // the roots run into the ground.
    b.body.Spike({0, 0.7f, 0.3f}, {0, 0.2f, 2}, 0.5f, Earth).Around(5);
    // The branches end at x 1.4 on either side, the same x as the mirrored side lumps of the
    // crown, which sit over their ends.
    b.body.Rod({0, 2.8f, 0}, {1.4f, 4.2f, 0.2f}, 0.26f, Earth, 4).Mirror();
    Scenery(b.body, "toadstools").At(1.3f, 0.3f, 1.1f);
    Scenery(b.body, "poppies").At(-1.1f, 0.3f, 1.2f);
    Lump(b.crown, {4.6f, 2.8f, 4}, Leaf, 1, 8).At(0, 4.2f, -0.4f);
    Lump(b.crown, {2.7f, 2, 2.7f}, Green, 2).At(1.4f, 3.7f, 0.4f).Mirror();
    Lump(b.crown, {2.8f, 1.8f, 2.6f}, GrassLight, 3).At(0.2f, 5.9f, -0.1f);
    // Placed one by one, since the foliage is made of uneven lumps, and all on its +z side.
    // Whoever moves or resizes a lump must look at these again, or a fruit may hang in the air or
    // vanish inside.
    for (const Vec3& fruit : {Vec3(1.5f, 4.7f, 1.6f), Vec3(-1.2f, 4.5f, 1.7f), Vec3(0, 5.6f, 1.45f),
                              Vec3(-1.5f, 5.6f, 0.9f), Vec3(1.6f, 5.7f, 0.7f), Vec3(0.5f, 7, 0.9f)})
        b.crown.Ball(0.3f, Red, 5).At(fruit);
}

void RockArch(Building& b) {
    Mound(b.body, SandDark);
    // Only the half at positive x is drawn. Its last section lies at x 0, where the mirrored half
    // meets it; moved off 0, the arch would gape or overlap at the top.
    b.body
        .Loft({{{1.5f, 0, 0}, {1.2f, 0.9f}},
               {{1.55f, 1.3f, 0}, {0.9f, 0.65f}},
               {{1.6f, 2.6f, 0}, {0.8f, 0.55f}},
               {{1.3f, 3.9f, 0}, {0.95f, 0.75f}},
               {{0, 4.7f, 0}, {0.9f, 0.6f}}},
              Banded({Clay, Cliff, Brick, Cliff}), 6)
        .Mirror()
        .Roughen(0.14f)
        .Dapple(0.05f);
    Lump(b.crown, {2.6f, 0.6f, 1.7f}, GrassDark, 2).At(0.1f, 5, 0);
    Scenery(b.crown, "cycad", 0.55f).At(0.5f, 5.3f, 0);
    b.crown.Spike({-0.7f, 5.1f, 0.75f}, {-0.7f, 3.4f, 0.85f}, 0.17f, Leaf, 3).Repeat(2, {0.45f, 0.15f, 0});
    Lump(b.crown, {1.5f, 1, 1.3f}, Clay, 4).At(0.2f, 0.2f, 1.2f);
    Scenery(b.crown, "fern", 0.65f).At(-1.2f, 0.3f, 1.4f);
    Scenery(b.crown, "bush", 0.7f).At(0, 0.3f, -1.2f);
}

void Waterfall(Building& b) {
    Pool(b.body, 1.45f, 8, Stone).At(0, 0, 0.55f);
    // Squashed before it is moved. Scaled afterwards, its place would shrink too, from z -1.25 to
    // about -0.94, and the rock would creep over the pool.
    b.roof.Lathe({{1.5f, 0}, {1.35f, 2.4f}, {1.15f, 4.6f}, {0, 4.7f}}, StoneDark, 6)
        .Scale(1, 1, 0.75f)
        .Roughen(0.08f)
        .Top(Moss)
        .At(0, 0, -1.25f);
    Lump(b.roof, {1.7f, 3.8f, 2}, Stone, 2).Top(Moss).At(1.45f, 0, -0.9f);
    Lump(b.roof, {1.7f, 2.9f, 2}, Stone, 3).Top(Moss).At(-1.45f, 0, -0.8f);
    Scenery(b.roof, "fern", 0.6f).At(0.85f, 4.6f, -1.5f);
    Scenery(b.roof, "hibiscus", 0.5f).At(-1.5f, 2.6f, -0.8f);
    // Each stream starts at 0.7 of its x and lands at 1.2 of it, so the fall fans out: the
    // outermost, at x 0.52, leaves the top at 0.36 and meets the pool at 0.62, at the height of
    // the water. For stream -1 the remainder is -1, which is not 0 either, so the colours still
    // alternate.
    for (int stream = -2; stream <= 2; ++stream) {
        const float x = 0.26f * stream;
        b.crown.Tube({{x * 0.7f, 4.72f, -1.6f}, {x, 4.7f, -0.4f}, {x, 3.6f, 0.05f}, {x * 1.2f, 0.3f, 0.4f}}, 0.17f,
                     0.24f, stream % 2 == 0 ? Sky : Ice, 4);
    }
    Lump(b.crown, {0.9f, 0.7f, 0.9f}, Foam, 5, 5).At(-0.6f, 0.25f, 0.55f).Repeat(3, {0.6f, 0, 0});
}

/// A mounted hunter, side on.
void Skeleton(Building& b) {
    Model& m = b.crown;
    Mound(b.body, Earth);
    Scenery(b.body, "pebbles").At(1, 0.33f, 1.2f);
    Dinos::LongBone(b.body, 1.4f).Turn(0, 20, 0).At(-0.7f, 0.5f, 1.4f);
    // The spine runs from the tip of the tail, which a size of 0 closes to a point, to the neck at
    // x 0.9.
    m.Loft({{{-2.4f, 2.6f, 0}, Vec2(0)},
            {{-1.7f, 2.2f, 0}, Vec2(0.14f)},
            {{-0.7f, 2.7f, 0}, Vec2(0.24f)},
            {{0.5f, 3.4f, 0}, Vec2(0.22f)},
            {{0.9f, 4.3f, 0}, Vec2(0.2f)}},
           Bone, 4);
    // The spikes here and the ribs below climb 0.6 for each unit along x (0.27 over 0.45, 0.24
    // over 0.4), close to the slope of the spine between x -0.7 and 0.5. If the spine is bent,
    // both steps must follow.
    m.Spike({-1.5f, 2.3f, 0}, {-1.7f, 2.85f, 0}, 0.16f, Bone, 3).Repeat(5, {0.45f, 0.27f, 0});
    m.Tube({{0, 0, 0}, {0.15f, -0.3f, 0.6f}, {0.45f, -1.05f, 0.3f}}, 0.11f, 0.07f, White, 3)
        .At(-0.35f, 2.9f, 0)
        .Repeat(3, {0.4f, 0.24f, 0})
        .MirrorZ();
    m.Tube({{-0.8f, 2.65f, 0.25f}, {-0.3f, 1.6f, 0.65f}, {-0.9f, 0.95f, 0.65f}, {-0.6f, 0.3f, 0.65f}}, 0.28f, 0.14f,
           Bone, 4)
        .MirrorZ();
    // The first mirror splays two toes about the foot's own origin; the move takes them to the end
    // of the leg, and the second mirror gives the other foot the same pair, four toes in all.
    m.Spike({0, 0, 0}, {0.8f, -0.05f, 0.25f}, 0.17f, White, 3).MirrorZ().At(-0.65f, 0.45f, 0.65f).MirrorZ();
    m.Group([&] {
         m.Box({1.1f, 1, 1}, White, 0.22f);
         m.Box({1.1f, 0.65f, 0.8f}, White, 0.15f).At(0.85f, 0, 0);
         // Pushed forward before it is turned, so the jaw swings open about a point near its back
         // end rather than about its middle.
         m.Box({1.6f, 0.22f, 0.7f}, Bone).At(0.7f, -0.2f, 0).Turn(0, 0, -24).At(-0.3f, 0, 0);
         m.Spike({0.5f, 0.05f, 0.28f}, {0.5f, -0.35f, 0.28f}, 0.12f, White, 3).Repeat(3, {0.33f, 0, 0}).MirrorZ();
         Roundel(m, 0.24f, Charcoal, 6).At(0.05f, 0.55f, 0.52f).MirrorZ();
         Roundel(m, 0.1f, Charcoal, 4).At(1.05f, 0.38f, 0.42f).MirrorZ();
     })
        .Turn(0, -15, 10)
        .At(0.95f, 4.1f, 0);
}

void EggStatue(Building& b) {
    b.body.Lathe({{2.3f, 0}, {2.3f, 0.4f}, {2, 0.4f}, {1.1f, 0.55f}}, Banded({StoneLight, White, Leaf}));
    b.body.Cone(0.26f, 0.25f, Rose, 5).At(0, 0.5f, 1.65f).Around(6);
    // Six cones stand 60 degrees apart, so a turn of 30 sets the yellow ones midway between the
    // pink.
    b.body.Cone(0.26f, 0.25f, Yellow, 5).At(0, 0.5f, 1.65f).Turn(0, 30, 0).Around(6);
    b.body.Lathe({{1.25f, 0.4f}, {0.9f, 0.9f}, {0.9f, 1.5f}, {1.35f, 1.9f}}, Banded({White, Teal, White}));
    b.roof.Torus(1.1f, 0.3f, Wood, 10, 4).Roughen(0.07f).Dapple(0.12f).At(0, 2.1f, 0);
    Egg(b.crown, Gold, Teal, 10).Scale(3.4f).At(0, 1.9f, 0);
}

void Geyser(Building& b) {
    // The flat step at 0.42 lies 0.08 below the lip around it and takes the colour of shallow
    // water. The last point drops from 1.7 to 1.5 to make the mouth of the vent.
    b.body
        .Lathe({{2.35f, 0}, {2.15f, 0.5f}, {1.95f, 0.42f}, {1.45f, 0.42f}, {1.2f, 1.1f}, {0.8f, 1.7f}, {0.55f, 1.5f}},
               Banded({Cliff, Amber, Shallows, Clay, Sand, Orange}), 10)
        .Roughen(0.06f)
        .Dapple(0.04f);
    // Starts at y 1.4 with a radius of 0.5, lower and narrower than the mouth at 1.5 and 0.55, so
    // that its foot is hidden in the vent.
    b.roof.Lathe({{0.5f, 1.4f}, {0.38f, 3}, {0.7f, 5}}, Striped(Sky, Ice));
    b.roof.Tube({{0, 4.6f, 0.4f}, {0, 4.7f, 1.3f}, {0, 3.6f, 1.8f}}, 0.3f, 0.08f, Glass, 3).Around(5);
    // Spread by the same count of five as the arcs above, so that a drop hangs below the end of
    // each.
    b.roof.Ball(0.17f, Sky, 3).At(0, 2.9f, 1.85f).Around(5);
    Lump(b.crown, {1.3f, 1.1f, 1.3f}, Foam, 1).At(0, 4.7f, 0.7f).Around(4);
    Lump(b.crown, {1.5f, 1.3f, 1.5f}, White, 2).At(0, 5.3f, 0);
}

/// A sea stack with an eyrie on top.
void Perch(Building& b) {
    Mound(b.body, StoneDark);
    b.body.Lathe({{1.7f, 0}, {1.1f, 1.5f}, {1.2f, 2.2f}, {0.75f, 3.7f}, {1.15f, 5}}, Banded({Clay, Cliff}), 6)
        .Roughen(0.15f)
        .Dapple(0.05f);
    Lump(b.body, {1.4f, 1.6f, 1.4f}, Cliff, 3).At(1.3f, 0.1f, 1);
    Scenery(b.body, "heather").At(-1.1f, 0.3f, 1.3f);
    b.roof.Tube({{0, 2.7f, 0.3f}, {-1.4f, 3.2f, 0.6f}, {-2.3f, 3.1f, 0.7f}}, 0.24f, 0.1f, WoodDark, 4);
    Lump(b.roof, {1, 0.6f, 0.9f}, Moss, 4, 5).At(-2, 3.15f, 0.7f);
    b.roof.Torus(1.2f, 0.42f, Wood, 10, 4).Roughen(0.1f).Dapple(0.14f).At(0, 5.25f, 0);
    b.roof.Rod({-1, 5.3f, 1.6f}, {1.1f, 5.65f, 1.1f}, 0.07f, WoodDark, 3).Around(6);
    b.roof.Disc(1.1f, Straw).At(0, 5.25f, 0);
    // Tilted before being set off centre and spread, so the three eggs lean alike as seen from the
    // middle of the nest.
    Egg(b.crown, Ice, Sky, 6).Scale(1.2f).Turn(12, 0, 0).At(0, 5.2f, 0.42f).Around(3);
}

} // namespace

void RegisterLandDecorations() {
    AddBuilding("feeder", Feeder);
    AddBuilding("pond", Pond);
    AddBuilding("shade_tree", ShadeTree);
    AddBuilding("rock_arch", RockArch);
    AddBuilding("waterfall", Waterfall);
    AddBuilding("skeleton", Skeleton);
    AddBuilding("egg_statue", EggStatue);
    AddBuilding("geyser", Geyser);
    AddBuilding("perch", Perch);
}

} // namespace Content::Buildings
