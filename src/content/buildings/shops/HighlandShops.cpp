// The highland's shops: stone and heavy timber, with lamplight in their windows.
#include "content/buildings/Buildings.h"
#include "content/buildings/shops/Shop.h"

namespace Content::Buildings {
namespace {

using namespace Palette;

void GiantCoffee(Model& m, int level) {
    const Color glaze = level == 3 ? Gold : Red;
    m.Lathe({{0.9f, 0}, {1.9f, 0.35f}, {1.7f, 0.35f}, {0.8f, 0.25f}}, Banded({White, glaze, White}), 10);
    // The last three bands are the rim, the inside wall down to 1.85 and the coffee's surface. The
    // colours go by position, so a point added to the profile needs a colour in the same place.
    m.Lathe({{0.7f, 0.25f}, {1.25f, 0.9f}, {1.35f, 1.4f}, {1.42f, 2}, {1.24f, 2}, {1.2f, 1.85f}, {0, 1.85f}},
            Banded({White, glaze, White, White, Cream, Mud}), 10);
    m.Torus(0.5f, 0.16f, White, 7, 3).Turn(90, 0, 0).At(-1.6f, 1.25f, 0);
    if (level < 3) {
        // One wisp stands at 0 on the first level, and two at -0.3 and 0.4 on the second, which
        // keeps them about the middle of the cup. They start at 1.9, just above the coffee.
        m.Tube({{0, 1.9f, 0}, {0.2f, 2.4f, 0}, {-0.15f, 2.9f, 0}, {0.1f, 3.4f, 0}}, 0.24f, 0.04f, Foam, 4)
            .At(0.3f - 0.3f * level, 0, 0)
            .Repeat(level, {0.7f, 0, 0});
    } else {
        // The cream ends at 3.3, about where the steam did, so the top level doesn't lose width to
        // a taller giant.
        m.Lathe({{1.05f, 1.85f}, {1, 2.3f}, {0.65f, 2.4f}, {0.62f, 2.75f}, {0.3f, 2.8f}, {0, 3.3f}},
                Banded({Cream, Peach}));
        m.Rod({0.5f, 2, 0}, {1.3f, 3.2f, 0}, 0.16f, Brown, 4);
    }
    if (level > 1)
        m.Ellipsoid({0.45f, 0.25f, 0.32f}, Mud, 5).Turn(0, 30, 0).At(1.25f, 0.55f, 0.9f).Mirror();
}

void BeanBarrel(Model& m) {
    Barrel(m, Wood);
    m.Cone(0.46f, 0.35f, Mud, 6).Dapple(0.15f).At(0, 1.1f, 0);
}

/// Some eighths of a pizza, lying flat with their points at the origin; the first reaches towards -z.
Shape PizzaSlices(Model& m, int slices) {
    return m.Group([&] {
        for (int slice = 0; slice < slices; ++slice) {
            m.Group([&] {
                 // A slice spans about 43.6 of its 45 degrees, which leaves a thin cut between
                 // neighbours. Going by the slice's number, the two cheese colours alternate round
                 // the pizza.
                 m.Slab({{0, 0}, {-0.8f, -2}, {0.8f, -2}}, 0.2f, Tan).Top(slice % 2 == 0 ? Yellow : Gold);
                 // Reaches 0.88 each way where the slice ends at 0.8, so that neighbouring crusts
                 // meet over the cut.
                 m.Rod({-0.88f, 0.18f, -2}, {0.88f, 0.18f, -2}, 0.24f, Cliff, 4);
                 m.Disc(0.25f, Red, 6).At(0.18f, 0.22f, -1.45f);
                 m.Disc(0.19f, Red, 6).At(-0.03f, 0.22f, -0.8f);
                 m.Disc(0.14f, Leaf, 3).At(-0.32f, 0.22f, -1.4f);
             }).Turn(0, 45 * slice, 0);
        }
    });
}

void GiantPizza(Model& m, int level) {
    if (level == 1) {
        // Tipped up by its far end, the slice stands on its point with the crust on top.
        PizzaSlices(m, 1).Turn(70, 0, 0).At(0, -0.15f, 0.2f);
        return;
    }
    m.Group([&] {
         // Seven slices leave out the one at 315 degrees. The further turn of 90 brings that gap
         // to 45.
         PizzaSlices(m, 7).Turn(0, 90, 0);
         if (level > 2) {
             // Fills the gap at 45 degrees. It is moved before it is turned, so the 0.15 pulls it
             // out along its own middle line, and it floats 0.3 above the others.
             PizzaSlices(m, 1).At(0, 0.3f, -0.15f).Turn(0, 45, 0);
             m.Torus(2.05f, 0.14f, Gold, 14, 3).At(0, -0.12f, 0);
         }
     })
        .Turn(58, 0, 0)
        .At(0, 1.8f, -0.1f);
}

void Oven(Model& m) {
    m.Box({1.4f, 0.5f, 1.3f}, Stone);
    m.Dome({0.68f, 0.9f, 0.62f}, Brick).Dapple(0.08f).At(0, 0.5f, 0);
    Arch(m, {0.5f, 0.5f}, Amber).At(0, 0.5f, 0.6f);
    m.Cylinder(0.16f, 0.7f, Charcoal, 4).At(0, 1.2f, -0.15f);
}

Shape ToyBlock(Model& m, float size, Color color) {
    return m.Group([&] {
        m.Box(Vec3(size), color);
        Roundel(m, size * 0.32f, White, 5).At(0, size / 2, size / 2 + 0.02f);
    });
}

void GiantTeddy(Model& m, int level) {
    const Color fur = Cliff;
    m.Ellipsoid({1, 1.05f, 0.85f}, fur, 6).At(0, 0.95f, 0);
    m.Ellipsoid({1.1f, 0.92f, 0.92f}, fur).At(0, 2.5f, 0.1f);
    m.Cylinder(0.42f, 0.3f, fur, 6).Top(Peach).Turn(75, 0, 0).At(0.85f, 3.25f, -0.1f).Mirror();
    m.Ellipsoid({0.45f, 0.34f, 0.35f}, Cream, 5).At(0, 2.4f, 0.95f);
    m.Cone(0.17f, 0.15f, Ink, 4).Turn(50, 0, 0).At(0, 2.58f, 1.18f);
    m.Ball(0.15f, Ink, 4).At(0.42f, 2.9f, 0.8f).Mirror();
    // Built upright, then aimed forwards and outwards; the pale second band becomes the sole.
    m.Lathe({{0.36f, 0}, {0.45f, 1.1f}, {0, 1.2f}}, Banded({fur, Cream}), 6)
        .Aim({0.5f, 0.1f, 1})
        .At(0.5f, 0.35f, 0.3f)
        .Mirror();
    m.Rod({0.7f, 1.55f, 0}, {1.5f, 1.3f, 0.5f}, 0.32f, fur).Mirror();
    // Each half of the bow runs 0.05 past the middle, so that it and its mirror image overlap
    // there.
    m.Spike({0.6f, 1.65f, 0.8f}, {-0.05f, 1.65f, 0.85f}, 0.3f, level > 2 ? Gold : Red, 3).Mirror();
    if (level > 1)
        ToyBlock(m, 1, Green).Turn(0, 15, 0).At(1.5f, -0.05f, 0.1f);
    if (level > 2) {
        m.Lathe({{0.3f, 0}, {0.7f, 0.35f}, {0.7f, 0.85f}, {0, 1.3f}}, Striped(Red, White), 6).At(-1.55f, -0.05f, 0.2f);
        m.Cone(0.3f, 0.42f, Rose, 5).At(0, 3.22f, 0.1f);
    }
}

void ToyBlocks(Model& m) {
    // Blocks 0.7 wide, 0.37 either side of the middle, leave a slit of 0.04, and the third rests
    // on both at 0.7.
    ToyBlock(m, 0.7f, Red).At(0.37f, 0, 0);
    ToyBlock(m, 0.7f, Green).At(-0.37f, 0, 0.1f);
    ToyBlock(m, 0.7f, Amber).Turn(0, 15, 0).At(0, 0.7f, 0);
}

Shape Brilliant(Model& m, Color color, int sides) {
    const auto faceted = [color](int band, int side) {
        // Brightness climbs from 0.85 at the point to 1.15 on the flat top, with 0.15 more on odd
        // sides. Use an even number of sides, as the callers do, or two like facets meet.
        return Shade(color, 0.85f + 0.15f * band + 0.15f * (side % 2));
    };
    return m.Lathe({{0, 0}, {1.6f, 1.9f}, {0.95f, 2.7f}, {0, 2.7f}}, faceted, sides);
}

/// From the second level a smaller stone nestles at each side of the great one's setting, and at the top level a gold
/// star shines behind it: all within the great stone's height and little wider, so that the stone itself grows with
/// the room. Set farther out, the side stones took the room's width, and the great stone stayed the size it was.
void GiantGem(Model& m, int level) {
    constexpr float kSideStone = 0.7f; // from the middle
    m.Lathe({{0.9f, 0}, {0.4f, 0.4f}, {0.75f, 0.9f}}, Gold, 6);
    // Raised before it is tilted, so that it leans about the foot of its setting and stays seated
    // in it.
    Brilliant(m, Sky, 8).At(0, 0.3f, 0).Turn(-10, 0, 0);
    Star(m, 0.5f, White, 4).At(-0.95f, 2.85f, 0.8f);
    if (level > 1) {
        // At this scale the stone is 0.72 from its middle to its edge. Leaning outwards, it
        // reaches about 1.65 from the giant's middle, against the great stone's 1.6.
        Brilliant(m, Rose, 6).Scale(0.45f).Turn(-10, 0, -18).At(kSideStone, 0, 0.45f);
        Brilliant(m, Green, 6).Scale(0.45f).Turn(-10, 0, 18).At(-kSideStone, 0, 0.45f);
    }
    if (level > 2)
        Star(m, 1.95f, Gold, 10).Scale(1, 1, 0.2f).At(0, 1.35f, -1.5f);
}

void OreCart(Model& m) {
    m.Box({1.1f, 0.7f, 0.8f}, Slate).Taper(1.25f).Top(Charcoal).At(0, 0.2f, 0);
    Roundel(m, 0.25f, Ink, 6).At(0.35f, 0.25f, 0.48f).Mirror();
    // The stones' points sit at 0.7, below the cart's top at 0.9, so that they seem to lie in a
    // heap.
    Brilliant(m, Rose, 4).Scale(0.27f).At(0.3f, 0.7f, 0);
    Brilliant(m, Sky, 4).Scale(0.3f).At(-0.28f, 0.7f, 0);
}

} // namespace

void RegisterHighlandShops() {
    AddShop({.name = "coffee",
             .region = Region::Highland,
             .style = {Cladding::Timber, Cream, WoodDark, RoofForm::Gable, Green, White},
             .round = false,
             .growth = Growth::Wings,
             .accent = Brown,
             .giant = GiantCoffee,
             .display = BeanBarrel});
    // On a round hall the masonry has flats of 1.62 to 1.91 to cover, which gives one stone to a
    // course, at alternate ends.
    AddShop({.name = "pizza",
             .region = Region::Highland,
             .style = {Cladding::Masonry, Sand, WoodDark, RoofForm::Dome, Brick, Clay},
             .round = true,
             .growth = Growth::Tower,
             .accent = Green,
             .giant = GiantPizza,
             .display = Oven});
    // Turrets are drums even beside a square hall like this one. The timber posts narrow with the
    // wall, to about 0.07 on a turret's flats.
    AddShop({.name = "toy",
             .region = Region::Highland,
             .style = {Cladding::Timber, Lemon, Red, RoofForm::Mansard, Blue, White},
             .round = false,
             .growth = Growth::Turrets,
             .accent = Red,
             .giant = GiantTeddy,
             .display = ToyBlocks});
    AddShop({.name = "gem",
             .region = Region::Highland,
             .style = {Cladding::Masonry, Silver, Slate, RoofForm::Battlements, Plum, Lavender},
             .round = false,
             .growth = Growth::Tiers,
             .accent = Purple,
             .giant = GiantGem,
             .display = OreCart});
}

} // namespace Content::Buildings
