// The harbour's shops: painted boards, white trim and stripes.
#include "content/buildings/Buildings.h"
#include "content/buildings/shops/Shop.h"

#include <algorithm>
#include <array>

namespace Content::Buildings {
namespace {

using namespace Palette;

Shape Scoop(Model& m, Color flavour) {
    return m.Lathe({{1, 0}, {1.12f, 0.25f}, {0.98f, 0.42f}, {0.95f, 0.9f}, {0.58f, 1.4f}, {0, 1.55f}}, flavour);
}

Shape Wafer(Model& m) {
    // Band and side are added so that the second band starts on the other colour, which makes a
    // checker instead of stripes. It closes without a seam only round an even number of sides.
    const auto waffled = [](int band, int side) { return (band + side) % 2 == 0 ? Tan : Sand; };
    return m.Lathe({{0.3f, 0}, {0.62f, 0.9f}, {0.95f, 1.8f}}, waffled);
}

/// At the top level a third scoop sits between the other two, and a wafer stick stands in them: no taller than two.
void GiantIceCream(Model& m, int level) {
    // From the second level the rim is stretched to about 1.24 each way along x, to carry two
    // scoops set 0.7 either side of the middle.
    Wafer(m).Scale(level == 1 ? 1 : 1.3f, 1, level == 1 ? 1 : 1.1f);
    if (level == 1) {
        Scoop(m, Pink).At(0, 1.7f, 0);
    } else {
        Scoop(m, Mint).Turn(0, 0, -16).At(0.7f, 1.75f, 0);
        Scoop(m, level == 2 ? Pink : Brown).Turn(0, 0, 16).At(-0.7f, 1.75f, 0.1f);
    }
    if (level == 3) {
        Scoop(m, Pink).Scale(0.9f).At(0, 1.95f, 0.55f);
        m.Rod({-0.9f, 2.6f, -0.3f}, {-1.5f, 3.5f, -0.4f}, 0.2f, Straw, 4);
        m.Disc(0.09f, Yellow, 4).Scale(1, 1, 2.2f).Turn(0, 50, 0).At(0.55f, 3.2f, 0.9f).Around(5);
    }
    // The cherry follows the third scoop forward to 0.55 but rises only from 3.4 to 3.45. A giant
    // is scaled down by its height, so a higher cherry would shrink all the rest.
    m.Ball(0.36f, Red, 6).At(0, level == 3 ? 3.45f : 3.4f, level == 3 ? 0.55f : 0);
}

void IceCreamCart(Model& m) {
    m.Box({1.3f, 0.85f, 1}, Sky).Top(White);
    m.Dome({0.3f, 0.35f, 0.3f}, Pink, 6).At(0.32f, 0.85f, 0.1f);
    m.Dome({0.3f, 0.35f, 0.3f}, Brown, 6).At(-0.32f, 0.85f, 0.1f);
    Roundel(m, 0.28f, White).At(0, 0.42f, 0.52f);
}

void Fries(Model& m) {
    m.Box({0.95f, 1, 0.65f}, Red).Taper(1.3f);
    for (int fry = -2; fry <= 2; ++fry) {
        // The bit test is 1 for -1 as well as for 1, where a remainder would give -1 and tip the
        // left fry the other way. Odd fries end 0.25 lower and lean 0.3 forward: fry -1 runs from
        // x -0.17 to -0.3 and ends at 1.6. Their feet at 0.9 are hidden below the box's top at 1.
        m.Rod({fry * 0.17f, 0.9f, 0}, {fry * 0.3f, 1.85f - (fry & 1) * 0.25f, (fry & 1) * 0.3f}, 0.15f, Yellow, 3);
    }
}

/// A patty more at the second level; at the top one the cheese is gold, so that the burger can grow instead of rising.
void GiantBurger(Model& m, int level) {
    constexpr int kSides = 10;
    // The height of one patty with what lies on it: the red slice starts at 0.5 and is 0.22 thick,
    // so the next patty rests right on it.
    constexpr float kFilling = 0.72f;
    m.Lathe({{1.4f, 0}, {1.75f, 0.25f}, {1.75f, 0.6f}}, Amber, kSides);
    float y = 0.6f;
    // y is carried out of the loop as the top of the stack, and the lettuce and the upper bun are
    // placed from it. It ends at 1.32 on the first level and at 2.04 on both others.
    for (int patty = 0; patty < std::min(level, 2); ++patty, y += kFilling) {
        m.Cylinder(1.85f, 0.45f, Mud, kSides).At(0, y, 0);
        // Four sides make the lathe a square slice. Its corners hang to 0.3, below the patty's top
        // at 0.45, and each further slice is turned 30 degrees so that the corners don't line up.
        m.Lathe({{2.15f, 0.3f}, {1.6f, 0.55f}}, level == 3 ? Gold : Yellow, 4).Turn(0, 45 + 30 * patty, 0).At(0, y, 0);
        m.Cylinder(1.7f, 0.22f, Red, kSides).At(0, y + 0.5f, 0);
    }
    m.Lathe({{2.05f, -0.08f}, {1.6f, 0.22f}}, Striped(Green, Lime), 12).Roughen(0.1f).At(0, y, 0);
    m.Dome({1.8f, 1.25f, 1.8f}, Amber, kSides).At(0, y + 0.2f, 0);
    m.Disc(0.13f, Cream, 4).Scale(1, 1, 1.6f).Turn(14, 0, 0).At(0, y + 1.36f, 0.5f).Around(5);
    m.Disc(0.13f, Cream, 4).Scale(1.6f, 1, 1).Turn(35, 0, 0).At(0, y + 1.06f, 1.2f).Around(kSides);
}

// The position is the balloon's own, while its string always runs to the origin, so balloons built
// in one model share a knot there. The string starts one radius down, inside the tail that reaches
// to 1.25 radii, which leaves no gap.
Shape Balloon(Model& m, Vec3 at, float radius, Color color, int sides) {
    return m.Group([&] {
        m.Lathe({{0, -1.25f}, {0.85f, -0.4f}, {1, 0.25f}, {0.65f, 0.85f}, {0, 1.05f}}, color, sides)
            .Scale(radius)
            .At(at);
        m.Spike(at - Vec3(0, radius, 0), Vec3(0), 0.07f, White, 3);
    });
}

/// Each level ties on two more, higher and farther out, so that the bunch grows both ways.
void GiantBalloons(Model& m, int level) {
    struct Tether {
        Vec3 at;
        Color color;
    };
    // The order counts, since a level takes entries from the front: the middle one first, then
    // pairs of a right and a left balloon.
    constexpr std::array<Tether, 7> kBunch{{{{0, 3.3f, -0.2f}, Red},
                                            {{1.1f, 2.2f, 0.4f}, Yellow},
                                            {{-1.1f, 2.3f, 0.4f}, Green},
                                            {{1.7f, 3.3f, -0.7f}, Purple},
                                            {{-1.7f, 3.4f, -0.7f}, Orange},
                                            {{2.6f, 3.9f, -0.4f}, Pink},
                                            {{-2.6f, 4, -0.4f}, Sky}}};
    // Takes 3, 5 or 7 balloons. The top level uses up the whole table, so a further level would
    // need two more entries first.
    for (int balloon = 0; balloon < 2 * level + 1; ++balloon)
        Balloon(m, kBunch[balloon].at, 0.95f, kBunch[balloon].color, 7);
}

void BalloonPump(Model& m) {
    m.Cylinder(0.4f, 0.8f, Steel, 5);
    // The strings end at the origin inside the cylinder, and so seem to come out of its top.
    Balloon(m, {0.3f, 2.1f, 0}, 0.45f, Rose, 5);
    Balloon(m, {-0.25f, 1.6f, 0.35f}, 0.42f, Lime, 5);
}

Shape CitrusSlice(Model& m, Color flesh) {
    return m
        .Lathe(
            {{0, -0.12f}, {1, -0.12f}, {1, 0.12f}, {0.82f, 0.12f}, {0, 0.13f}},
            [flesh](int band, int side) { return band == 2 ? Cream : Shade(flesh, band == 3 && side % 2 ? 1.2f : 1); })
        .Turn(75, 0, 0);
}

void GiantJuice(Model& m, int level) {
    m.Lathe({{0.85f, 0}, {0.98f, 0.9f}, {1.08f, 1.5f}, {1.22f, 2.4f}, {1.28f, 2.7f}, {1.1f, 2.7f}, {0, 2.55f}},
            Banded({Rose, White, Rose, White, White, Amber}), 10);
    // Starts at 2.5, a little below the surface of the drink, so that its open foot doesn't show.
    m.Tube({{0.2f, 2.5f, 0}, {0.45f, 3.6f, 0}, {1.2f, 3.85f, 0}}, 0.17f, 0.17f, Teal);
    CitrusSlice(m, Orange).Scale(0.8f).At(-1.1f, 2.75f, 0.4f);
    if (level > 1) {
        m.Ball(0.75f, Orange, 7).At(1.5f, 0.45f, 0.6f);
        m.Cone(0.3f, 0.25f, Leaf, 4).At(1.5f, 1.15f, 0.6f);
    }
    if (level > 2) {
        CitrusSlice(m, Green).At(-1.6f, 0.8f, 0.7f);
        // Lifted 1.1 before it is tilted, so it swings round a point below it: the tilt of 20
        // degrees carries it about 0.38 sideways and leaves it 1.03 above that point.
        m.Cone(1, 0.5f, Yellow).At(0, 1.1f, 0).Turn(0, 0, 20).At(-0.1f, 2.4f, -0.7f);
    }
}

void FruitCrate(Model& m) {
    m.Box({1.3f, 0.7f, 1.1f}, WoodLight);
    m.Dome({0.33f, 0.45f, 0.33f}, Orange, 5).At(0.3f, 0.7f, 0.25f).Mirror();
    m.Dome({0.33f, 0.55f, 0.33f}, Red, 5).At(0.3f, 0.7f, -0.25f).Mirror();
}

Shape Parcel(Model& m, Vec3 size, Color paper, Color ribbon) {
    // Both ribbons take their width from x, so they match on a parcel that is deeper or shallower
    // than it is wide.
    const float band = size.x * 0.2f;
    return m.Group([&] {
        m.Box(size, paper);
        // This ribbon rises 0.04 above the paper and the next one 0.03. At the same height their
        // tops would lie in one plane where they cross, and flicker.
        m.Box({band, size.y + 0.04f, size.z + 0.06f}, ribbon);
        m.Box({size.x + 0.06f, size.y + 0.03f, band}, ribbon);
    });
}

/// From the second level parcels stand beside it, and at the top level its ribbons are gold.
void GiantGift(Model& m, int level) {
    // The top of the lid, which is 0.5 high and set at 1.6. Change it together with those two.
    constexpr float kLid = 2.1f;
    constexpr float kBow = kLid + 0.15f;
    const Color ribbon = level > 2 ? Gold : Yellow;
    m.Group([&] {
         Parcel(m, {2.2f, 1.7f, 2.2f}, Red, ribbon);
         Parcel(m, {2.5f, 0.5f, 2.5f}, Coral, ribbon).At(0, 1.6f, 0);
         // Moved 0.7 out before the tilt of 32 degrees, so that the loop swings up round the knot
         // and not round its own middle.
         m.Torus(0.45f, 0.22f, Gold, 6, 3)
             .Scale(1.3f, 1.5f, 0.9f)
             .Turn(90, 0, 0)
             .At(0.7f, 0, 0)
             .Turn(0, 0, 32)
             .At(0, kBow, 0)
             .Mirror();
         m.Ball(0.33f, GoldDark, 5).At(0, kBow + 0.05f, 0);
     }).Turn(0, level == 1 ? 20 : 0, 0);
    // What it gains stands beside it, lower than its lid: at its west side, clear of the tower that rises at its east,
    // or before it.
    if (level > 1)
        Parcel(m, {1.3f, 1.2f, 1.3f}, Blue, White).Turn(0, -25, 8).At(-1.4f, -0.25f, 0.6f);
    if (level > 2) {
        Parcel(m, {1.2f, 1.5f, 1.2f}, Purple, Pink).Turn(0, 20, 0).At(-1.1f, -0.25f, 1.5f);
        Parcel(m, {1.1f, 0.85f, 1.1f}, Teal, Gold).Turn(0, 45, 0).At(1, -0.25f, 1.5f);
    }
}

void ParcelHeap(Model& m) {
    Parcel(m, {1.2f, 0.8f, 1.1f}, Green, White);
    Parcel(m, {0.75f, 0.65f, 0.75f}, Rose, Yellow).Turn(0, 30, 0).At(0, 0.8f, 0);
}

} // namespace

// AddShop makes three buildings of each kind, such as ice_cream_1 to ice_cream_3, and calls the
// giant's builder with that level. The designated fields have to keep the order in which ShopKind
// declares them.
void RegisterHarbourShops() {
    AddShop({.name = "ice_cream",
             .region = Region::Harbour,
             .style = {Cladding::Boards, Mint, White, RoofForm::Tent, Pink, White},
             .round = true,
             .growth = Growth::Turrets,
             .accent = Rose,
             .giant = GiantIceCream,
             .display = IceCreamCart});
    // Tiers adds no annex but widens the hall to 6.8 from the second level, which also makes room
    // for windows beside the hatch. A round hall would skip that widening.
    AddShop({.name = "burger",
             .region = Region::Harbour,
             .style = {Cladding::Boards, Cream, White, RoofForm::Terrace, Red, White},
             .round = false,
             .growth = Growth::Tiers,
             .accent = Red,
             .giant = GiantBurger,
             .display = Fries});
    // A tower takes its shape from the round flag, so this one is a drum. The giant is shrunk in
    // steps of 2 percent until it clears the tower.
    AddShop({.name = "balloon",
             .region = Region::Harbour,
             .style = {Cladding::Boards, Yellow, White, RoofForm::Dome, Blue, White},
             .round = true,
             .growth = Growth::Tower,
             .accent = Blue,
             .giant = GiantBalloons,
             .display = BalloonPump});
    AddShop({.name = "juice",
             .region = Region::Harbour,
             .style = {Cladding::Boards, Lime, White, RoofForm::Barrel, Orange, Cream},
             .round = false,
             .growth = Growth::Wings,
             .accent = Green,
             .giant = GiantJuice,
             .display = FruitCrate});
    AddShop({.name = "gift",
             .region = Region::Harbour,
             .style = {Cladding::Boards, Peach, White, RoofForm::Tiles, Teal, White},
             .round = false,
             .growth = Growth::Tower,
             .accent = Purple,
             .giant = GiantGift,
             .display = ParcelHeap});
}

} // namespace Content::Buildings
