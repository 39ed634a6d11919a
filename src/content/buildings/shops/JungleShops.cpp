// The jungle's shops: bamboo on a timber deck, under thatch, leaves or petals.
#include "content/buildings/Buildings.h"
#include "content/buildings/shops/Shop.h"

#include <array>

namespace Content::Buildings {
namespace {

using namespace Palette;

Shape Kernel(Model& m, Color color) {
    return m.Ball(0.52f, color, 4).Turn(25, 0, 30);
}

Shape PopcornTub(Model& m, Color stripe) {
    return m.Group([&] {
        m.Lathe({{0.95f, 0}, {1.35f, 2.2f}}, Striped(stripe, White), 12).Top(Yellow);
        // Seven kernels ring the rim, and three more stand higher and closer in, which heaps them
        // up without filling the middle.
        Kernel(m, Cream).At(0, 2.4f, 0.95f).Around(7);
        Kernel(m, Lemon).At(0, 2.85f, 0.45f).Around(3);
    });
}

void GiantPopcorn(Model& m, int level) {
    PopcornTub(m, Red);
    // The tub is about 1.15 in radius at this height, so 1.2 keeps the star just off its side.
    Star(m, 0.6f, Gold).Turn(10, 0, 0).At(0, 1.1f, 1.2f);
    if (level > 1)
        Kernel(m, White).Scale(0.8f).At(1.05f, 2.75f, 0.35f).Mirror();
    if (level > 2) {
        // Repeated and then mirrored, this makes four kernels: at x 1.2 and 1.45 on one side, and
        // the same on the other. They spread the giant sideways and add nothing to its height.
        Kernel(m, Yellow).Scale(0.85f).At(1.2f, 0.35f, 0.75f).Repeat(2, {0.25f, 1.3f, -0.25f}).Mirror();
        m.Torus(1.22f, 0.09f, Gold, 12, 3).At(0, 1.75f, 0);
    }
}

void CornSack(Model& m) {
    m.Lathe({{0.5f, 0}, {0.68f, 0.4f}, {0.55f, 0.9f}}, Tan, 5).Top(Mud);
    // The cobs stand at 0.7, below the sack's top at 0.9, so that their feet are hidden in it.
    m.Lathe({{0.18f, 0}, {0.27f, 0.35f}, {0.2f, 0.9f}, {0, 1.1f}}, Banded({Green, Yellow, Yellow}), 4)
        .Turn(0, 0, -15)
        .At(0.2f, 0.7f, 0)
        .Mirror();
}

Shape SunHat(Model& m, Color felt, Color band, int sides) {
    return m.Lathe({{2, 0}, {1.05f, 0.25f}, {1, 0.65f}, {0.85f, 1.2f}, {0, 1.45f}}, Banded({felt, band, felt, felt}),
                   sides);
}

Shape TopHat(Model& m, Color felt, Color band, int sides) {
    // The five bands are the brim's edge, the brim's upper face, the ribbon from 0.2 to 0.75, the
    // flaring crown and its lid, which is lightened to set it off from the sides.
    return m.Lathe({{1.7f, 0}, {1.75f, 0.2f}, {1, 0.2f}, {1, 0.75f}, {1.22f, 2.3f}, {0, 2.3f}},
                   Banded({felt, felt, band, felt, Shade(felt, 1.15f)}), sides);
}

/// From the second level the top hat sits in the brim of a sun hat, which widens it without lifting it, so that it
/// grows with the room; at the top level both are trimmed in gold and jewels.
void GiantHats(Model& m, int level) {
    if (level > 1)
        SunHat(m, Coral, level > 2 ? Gold : White, 12).Scale(0.95f, 0.6f, 0.9f);
    m.Group([&] {
         TopHat(m, Purple, Gold, 10);
         // Raised by about half its length before the tilt, so that the feather leans from its
         // foot, which is then set at the ribbon.
         m.Ellipsoid({0.38f, 1.15f, 0.12f}, Rose, 5).At(0, 1.1f, 0).Turn(0, 0, -22).At(0.7f, 0.4f, 0.9f);
         if (level > 2) {
             m.Ellipsoid({0.3f, 0.95f, 0.1f}, Lemon, 5).At(0, 0.95f, 0).Turn(0, 0, -40).At(0.75f, 0.4f, 0.85f);
             m.Ball(0.27f, Red, 6).At(0, 0.48f, 1.07f);
             m.Ball(0.14f, Sky, 4).At(0.55f, 0.48f, 0.93f).Mirror();
         }
     })
        .Turn(-6, 0, 8)
        .At(0, level > 1 ? 0.3f : 0.1f, 0);
}

void HatStand(Model& m) {
    m.Cone(0.2f, 2, WoodDark, 4);
    // The stand's tip at 2 ends inside this hat, whose crown reaches about 2.25; the lower hat is
    // threaded on the cone.
    SunHat(m, Sky, White, 6).Scale(0.38f).Turn(12, 0, 0).At(0, 1.7f, 0);
    SunHat(m, Rose, Yellow, 6).Scale(0.38f).Turn(12, 0, 10).At(0, 0.8f, 0.1f);
}

Shape Nigiri(Model& m, Color fish) {
    return m.Group([&] {
        m.Box({2.6f, 1, 1.3f}, White, 0.3f);
        // The fish lies level over the rice, then narrows and drops to 0.8 at its ends, 0.3 beyond
        // the rice on each side.
        m.Loft({{{-1.6f, 0.8f, 0}, {0.6f, 0.12f}},
                {{-1.05f, 1.1f, 0}, {0.85f, 0.28f}},
                {{-0.85f, 1.15f, 0}, {0.85f, 0.28f}},
                {{0.85f, 1.15f, 0}, {0.85f, 0.28f}},
                {{1.05f, 1.1f, 0}, {0.85f, 0.28f}},
                {{1.6f, 0.8f, 0}, {0.6f, 0.12f}}},
               Banded({fish, Cream}), 6);
        m.Box({0.55f, 1.48f, 1.56f}, Charcoal, 0.15f);
    });
}

Shape Maki(Model& m, Color filling) {
    // The seaweed colour comes twice, for the side and for the bevel above it; rice and filling
    // make up the top.
    return m.Lathe({{0.9f, 0}, {0.9f, 1.15f}, {0.76f, 1.2f}, {0.36f, 1.25f}, {0, 1.3f}},
                   Banded({Charcoal, Charcoal, White, filling}));
}

/// From the second level a maki stands behind the nigiri and chopsticks lean over them, on a board that is little
/// wider, so that the nigiri itself grows with the room.
void GiantSushi(Model& m, int level) {
    // Everything that stands on the board is set at 0.35, its thickness, so change them together.
    m.Box({level == 1 ? 3.5f : 4, 0.35f, 2.2f}, WoodLight);
    if (level == 1) {
        Nigiri(m, Coral).At(0, 0.35f, 0);
        return;
    }
    Maki(m, Green).At(-1.05f, 0.35f, -0.5f);
    Nigiri(m, Coral).At(0.4f, 0.35f, 0.2f);
    m.Spike({-1.8f, 2.5f, -0.6f}, {0.6f, 1.2f, -0.6f}, 0.17f, Red).Repeat(2, {0.3f, 0.3f, 0});
    if (level > 2) {
        // This second layer rests on the first: the maki below ends at 1.65 and the nigiri at
        // 1.83.
        Maki(m, Orange).Turn(25, 0, 0).At(-1.5f, 1.75f, -0.2f);
        Nigiri(m, Yellow).Scale(0.85f).Turn(0, 0, -8).At(1, 1.8f, -0.1f);
    }
}

void PaperLantern(Model& m) {
    m.Lathe({{0.5f, 0}, {0.12f, 0.3f}, {0.12f, 1}, {0.55f, 1.3f}, {0.55f, 1.8f}, {0.28f, 2.05f}, {0, 2.15f}},
            Banded({Stone, WoodDark, Red, Coral, Red, Charcoal}), 6);
}

Shape Snapshot(Model& m) {
    return m.Group([&] {
        m.Box({1.3f, 1.45f, 0.08f}, White);
        // The card's front is at 0.04, the picture at 0.05 and what is in it at 0.07, so that no
        // two faces share a plane. Starting at 0.33 leaves a deeper margin below than the 0.12
        // above.
        Panel(m, {1.06f, 1}, Sky).At(0, 0.33f, 0.05f);
        Cutout(m, {{-0.53f, 0.33f}, {0.53f, 0.33f}, {-0.1f, 1}}, Leaf).At(0, 0, 0.07f);
        Roundel(m, 0.15f, Yellow, 6).At(0.3f, 1.08f, 0.07f);
    });
}

void GiantCamera(Model& m, int level) {
    m.Group([&] {
         m.Box({3.3f, 2.1f, 1.3f}, Silver, 0.2f);
         // Larger than the body by 0.06 in width and depth, so that the coloured band covers it
         // instead of flickering against it.
         m.Box({3.36f, 1.15f, 1.36f}, level == 3 ? Red : Teal).At(0, 0.3f, 0);
         m.Box({1.2f, 0.5f, 1}, Charcoal).Taper(0.7f).At(0, 2.1f, 0);
         m.Cylinder(0.27f, 0.3f, Red, 6).At(1.15f, 2.1f, 0);
         Panel(m, {0.55f, 0.32f}, Lemon).At(-1.1f, 1.52f, 0.67f);
         // The lens sticks out 0.55, 0.75 or 0.95 by level. It is turned as an upright profile and
         // then tipped forward, so this height becomes its length.
         const float zoom = 0.35f + 0.2f * level;
         m.Lathe({{0.95f, 0}, {0.95f, zoom}, {0.78f, zoom}, {0.62f, zoom - 0.12f}, {0.3f, zoom - 0.04f}, {0, zoom}},
                 Banded({Charcoal, level == 3 ? Gold : White, Ink, Blue, Glass}), 10)
             .Turn(90, 0, 0)
             .At(0, 1, 0.65f);
         if (level > 1)
             Star(m, 0.85f, Yellow, 8).At(-1.25f, 2.45f, 0.2f);
         if (level > 2)
             Snapshot(m).Turn(0, 0, 22).At(-0.95f, 1.9f, -0.8f);
     })
        .Turn(-18, 0, 0)
        .At(0, 0.1f, 0.4f);
}

void Easel(Model& m) {
    m.Rod({0.5f, 0, 0.3f}, {0, 2.1f, -0.3f}, 0.08f, WoodDark, 3).Mirror();
    // The legs lean back 0.6 over a height of 2.1, about 16 degrees, and the picture is tilted to
    // match.
    Snapshot(m).Turn(-16, 0, 0).At(0, 0.5f, 0.3f);
}

/// Stands on its edge.
Shape Donut(Model& m, Color icing) {
    constexpr std::array kSprinkles{White, Yellow, Sky, Lime};
    return m
        .Group([&] {
            // Painted while the ring still lies flat, when the iced half is simply the upper one.
            // After the group is stood up, the same test would ice the wrong part.
            m.Torus(1, 0.6f, Tan, 10, 6).Paint([icing](const Facet& facet) {
                return facet.center.y > 0 ? icing : Tan;
            });
            for (int sprinkle = 0; sprinkle < 9; ++sprinkle) {
                // The first turn spins the sprinkle in place, and the second, after the move,
                // carries it round the ring; nine steps of 40 degrees close the circle. Sprinkle 3
                // is lime, spun by 210 degrees, 1.04 from the middle and 120 degrees round.
                m.Disc(0.1f, kSprinkles[sprinkle % kSprinkles.size()], 4)
                    .Scale(1, 1, 2.4f)
                    .Turn(0, 70 * sprinkle, 0)
                    .At(0, 0.54f, 0.9f + 0.14f * (sprinkle % 2))
                    .Turn(0, 40 * sprinkle, 0);
            }
        })
        .Turn(68, 0, 0)
        .At(0, 1.45f, 0);
}

/// Those behind the first peep out at its shoulders, so that it grows with each of them.
void GiantDonuts(Model& m, int level) {
    constexpr float kAside = 0.7f;
    Donut(m, Rose).At(0, 0, 0.3f);
    if (level > 1)
        Donut(m, Mud).Scale(0.65f).Turn(0, 0, 20).At(-kAside, 0, -0.6f);
    if (level > 2)
        Donut(m, Mint).Scale(0.65f).Turn(0, 0, -20).At(kAside, 0, -0.6f);
}

void DonutPeg(Model& m) {
    m.Lathe({{0.55f, 0}, {0.14f, 0.5f}, {0, 1.7f}}, WoodDark, 4);
    // The hole is about 0.16 in radius and the peg 0.12 at this height, so the donut fits over it.
    m.Torus(0.4f, 0.24f, Tan, 6, 4).Top(Rose).At(0, 0.65f, 0);
}

} // namespace

void RegisterJungleShops() {
    // The hall is a drum, but the wings that join it from the second level are square blocks.
    AddShop({.name = "popcorn",
             .region = Region::Jungle,
             .style = {Cladding::Bamboo, WoodLight, WoodDark, RoofForm::Thatch, Straw, Red},
             .round = true,
             .growth = Growth::Wings,
             .accent = Red,
             .giant = GiantPopcorn,
             .display = CornSack});
    AddShop({.name = "hat",
             .region = Region::Jungle,
             .style = {Cladding::Bamboo, Straw, WoodDark, RoofForm::Leaves, Leaf, Lime},
             .round = false,
             .growth = Growth::Tower,
             .accent = Purple,
             .giant = GiantHats,
             .display = HatStand});
    AddShop({.name = "sushi",
             .region = Region::Jungle,
             .style = {Cladding::Bamboo, Cream, RedDark, RoofForm::Pagoda, TealDark, Red},
             .round = false,
             .growth = Growth::Tiers,
             .accent = Navy,
             .giant = GiantSushi,
             .display = PaperLantern});
    AddShop({.name = "camera",
             .region = Region::Jungle,
             .style = {Cladding::Bamboo, Lime, WoodDark, RoofForm::Gable, Straw, WoodDark},
             .round = false,
             .growth = Growth::Tower,
             .accent = Orange,
             .giant = GiantCamera,
             .display = Easel});
    // The bamboo's strips are fitted to each wall: two on a flat of the drum at the first level,
    // and one on a turret's.
    AddShop({.name = "donut",
             .region = Region::Jungle,
             .style = {Cladding::Bamboo, Sand, Brown, RoofForm::Leaves, Lavender, White},
             .round = true,
             .growth = Growth::Turrets,
             .accent = Teal,
             .giant = GiantDonuts,
             .display = DonutPeg});
}

} // namespace Content::Buildings
