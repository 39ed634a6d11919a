// What can be bought for the swimmers' pool. Each stands on its bed, on a reef that just breaks the surface.
#include "content/buildings/Building.h"
#include "content/buildings/Buildings.h"
#include "content/buildings/parts/Fittings.h"
#include "content/island/Scenery.h"

#include <cmath>

namespace Content::Buildings {
namespace {

using namespace Palette;

// The flat top reaches out to a radius of 1.7. Corals, weed and wreck are set 0.05 to 0.35 below
// it, so that their feet are buried in the reef.
constexpr float kReefTop = 1.25f; // the water is 1 deep

void AddReef(Model& m, Color color) {
    m.Lathe({{2.4f, 0}, {2.15f, 1.05f}, {1.7f, kReefTop}, {0, kReefTop}}, color, 9).Roughen(0.05f).Dapple(0.05f);
    Scenery(m, "starfish").At(1.1f, kReefTop, 1.2f);
}

Shape Staghorn(Model& m, Color color) {
    return m.Group([&] {
        m.Tube({{0, 0, 0}, {0.1f, 1.4f, 0}, {0, 3, 0}}, 0.32f, 0.14f, color, 4);
        // The twig is grouped with its branch so that both are spread together. The branch starts
        // on the axis at y 0.6, inside the trunk, which hides the joint.
        m.Group([&] {
             m.Tube({{0, 0.6f, 0}, {0.9f, 1.3f, 0}, {1.1f, 2.4f, 0}}, 0.24f, 0.13f, color, 4);
             m.Rod({0.8f, 1.25f, 0}, {1.5f, 1.6f, 0.2f}, 0.13f, Shade(color, 1.15f), 4);
         }).Around(3);
    });
}

Shape Weed(Model& m) {
    return m.Tube({{0, 0, 0.1f}, {0, 0.6f, 0.35f}, {0, 1.2f, 0.2f}, {0, 1.8f, 0.5f}}, 0.18f, 0.04f, Green, 3).Around(3);
}

void CoralGarden(Building& b) {
    AddReef(b.body, Sand);
    Staghorn(b.crown, Coral).Scale(1.15f).At(0.3f, kReefTop - 0.1f, -0.6f);
    Staghorn(b.crown, Yellow).Scale(0.55f).Turn(0, 50, 0).At(1.4f, kReefTop - 0.1f, 0.3f);
    // Height factors fall from 1.9 to 1.4 to 0.9 as z runs from -0.5 to 0.8, and the middle one
    // steps 0.2 aside. The profile ends lower than its rim, 0.7 against 1, which leaves the top
    // hollow.
    for (int sponge = 0; sponge < 3; ++sponge) {
        b.roof.Lathe({{0.22f, 0}, {0.42f, 1}, {0.28f, 1}, {0, 0.7f}}, Banded({Purple, Lavender, Plum}), 6)
            .Scale(1, 1.9f - 0.5f * sponge, 1)
            .At(-1.3f - 0.2f * (sponge % 2), kReefTop - 0.15f, 0.65f * sponge - 0.5f);
    }
    Island::Lump(b.roof, {1.3f, 0.9f, 1.3f}, Pink, 1, 7).At(-0.2f, kReefTop - 0.05f, 1);
}

void Shipwreck(Building& b) {
    AddReef(b.body, Sand);
    Weed(b.body).At(-1.7f, kReefTop - 0.2f, 0.8f);
    Model& m = b.roof;
    // The ship is modelled upright, its length along x, and only the finished group is heeled over
    // and sunk into the reef, so hull, mast and sail stay fitted to one another. The hull itself
    // is turned before it is stretched; the other way round, its long axis would swing off x.
    m.Group([&] {
         m.Lathe({{0.45f, 0}, {0.85f, 0.5f}, {1, 1}, {1.05f, 1.35f}, {0.9f, 1.35f}, {0.88f, 1.05f}, {0, 1.05f}},
                 Banded({WoodDark, Wood, Teal, WoodLight, WoodDark, Tan}))
             .Turn(0, 22.5f, 0)
             .Scale(2.1f, 1, 1.05f);
         m.Spike({1.9f, 1.2f, 0}, {2.8f, 1.7f, 0}, 0.16f, WoodDark);
         m.Box({1, 0.9f, 1.2f}, Wood).Top(Teal).At(-1.1f, 1.05f, 0);
         Porthole(m, 0.26f, Gold).At(-1.1f, 1.55f, 0.58f);
         m.Cylinder(0.14f, 3.4f, WoodDark, 5).At(0.3f, 1, 0);
         m.Rod({-0.9f, 3.7f, 0.15f}, {1.5f, 3.9f, 0.15f}, 0.09f, WoodDark, 4);
         m.Extrude({{-0.8f, 3.7f}, {1.4f, 3.85f}, {1.3f, 2.3f}, {0.9f, 2.9f}, {0.5f, 2.1f}, {0, 2.8f}, {-0.7f, 2.4f}},
                   0.05f, Cream)
             .At(0, 0, 0.22f);
         Pennant(m, 0.7f, Red).At(0.3f, 4.3f, 0);
     })
        .Turn(8, 0, 14)
        .At(0, kReefTop - 0.35f, -0.6f);
    b.crown
        .Group([&] {
            b.crown.Box({1.1f, 0.55f, 0.7f}, RedDark);
            // Tilted about its own foot and then moved to the back edge of the chest, so it opens
            // as if hinged there.
            b.crown.Box({1.1f, 0.65f, 0.15f}, RedDark).Turn(-20, 0, 0).At(0, 0.5f, -0.35f);
            Island::Lump(b.crown, {1.05f, 0.4f, 0.7f}, Gold, 2).At(0, 0.5f, 0);
            Panel(b.crown, {0.2f, 0.3f}, Gold).At(0, 0.2f, 0.37f);
        })
        .At(-0.2f, kReefTop, 1.25f);
}

/// Half a clam, hollow side up, hinged on the x axis and reaching towards +z.
Shape Valve(Model& m) {
    // Each rib takes two of the 16 sides. The warp swells and shrinks the radius by up to 0.09,
    // with a peak every 45 degrees and a dip midway. It reads the angle of each point, so the turn
    // by half a side, 11.25 degrees, has to come before it: only corners that fall on the peaks
    // and dips get the full wave. The last move brings the back edge close to the x axis, which
    // lets callers swing the shell about its hinge.
    constexpr int kRibs = 8;
    const auto ribbed = [](int band, int side) {
        return Shade(band < 2 ? Purple : band == 2 ? Lavender : Pink, side % 2 == 0 ? 1 : 1.13f);
    };
    return m.Lathe({{0.5f, -0.65f}, {1.4f, -0.45f}, {1.9f, 0}, {1.6f, 0}, {0, -0.35f}}, ribbed, 2 * kRibs)
        .Turn(0, 90.0f / kRibs, 0)
        .Warp([](Vec3 point) {
            const float scallop = 1 + 0.09f * std::cos(kRibs * std::atan2(point.x, point.z));
            return point * Vec3(scallop, 1, scallop);
        })
        .Scale(1, 1, 0.8f)
        .At(0, 0, 1.45f);
}

void GiantClam(Building& b) {
    constexpr Vec3 kHinge{0, kReefTop + 0.55f, -1.15f};
    AddReef(b.body, StoneLight);
    Weed(b.body).At(1.8f, kReefTop - 0.3f, -1).Mirror();
    Valve(b.body).At(kHinge);
    // The same shell turned upside down by the negative scale, then swung up by 88 degrees. It is
    // moved to kHinge last, like the lower one, so the two keep meeting along the hinge.
    Valve(b.roof).Scale(1, -1, 1).Turn(-88, 0, 0).At(kHinge);
    // The offset of 1.45 in z is the one Valve gives its own middle, so the pearl lies in the
    // centre of the hollow.
    b.crown.Ball(0.75f, White, 10).At(kHinge + Vec3(0, 0.45f, 1.45f));
    Star(b.crown, 0.35f, Lemon, 4).At(kHinge + Vec3(-0.45f, 1.05f, 1.9f));
}

} // namespace

void RegisterWaterDecorations() {
    AddBuilding("coral", CoralGarden);
    AddBuilding("shipwreck", Shipwreck);
    AddBuilding("giant_clam", GiantClam);
}

} // namespace Content::Buildings
