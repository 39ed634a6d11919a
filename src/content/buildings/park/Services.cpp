// The buildings that run the park.
#include "content/buildings/Building.h"
#include "content/buildings/Buildings.h"
#include "content/buildings/parts/Fittings.h"
#include "content/buildings/parts/Roofs.h"
#include "content/buildings/parts/SolidFit.h"
#include "content/buildings/parts/Walls.h"
#include "content/dinos/models/props/Finds.h"

#include <cmath>
#include <utility>

namespace Content::Buildings {
namespace {

using namespace Palette;

// Nine points make eight intervals: the strand climbs 3.36 and winds 5.76 radians, about 330
// degrees, just short of a full turn.
Shape Helix(Model& m) {
    constexpr int kSteps = 9;
    constexpr float kStep = 0.42f;
    constexpr float kTwist = 0.72f; // radians a step
    std::vector<Vec3> strand;
    for (int step = 0; step < kSteps; ++step)
        strand.emplace_back(0.95f * std::cos(step * kTwist), step * kStep, 0.95f * std::sin(step * kTwist));
    return m.Group([&] {
        m.Tube(strand, 0.25f, 0.25f, Rose, 4);
        // Half a turn about y negates x and z, which is what the rungs below rely on: each runs
        // from a point of the first strand to the same point with x and z negated, and so ends on
        // the second.
        m.Tube(strand, 0.25f, 0.25f, Blue, 4).Turn(0, 180, 0);
        // Starts at 1 because a rung at step 0 would lie on the roof itself.
        for (int step = 1; step < kSteps; ++step)
            m.Rod(strand[step], strand[step] * Vec3(-1, 1, -1), 0.12f, step % 2 == 0 ? Yellow : White, 3);
    });
}

Shape Incubator(Model& m) {
    return m.Group([&] {
        m.Lathe({{0.68f, 0}, {0.62f, 0.7f}, {0.5f, 0.7f}, {0, 0.72f}}, Banded({Steel, White, Lime}), 6);
        m.Lathe(
             Dinos::EggProfile(), [](int band, int) { return Dinos::EggColor(band); }, 5)
            .Scale(1.15f)
            .At(0, 0.7f, 0);
    });
}

void ResearchCentre(Building& b) {
    const Style style{Cladding::Plaster, White, Teal, RoofForm::Terrace, Teal, White};
    const Style glazed{Cladding::Plaster, White, Teal, RoofForm::Dome, Sky, Glass};
    const Block hall{{0, kFloor, -0.2f}, {5, 3.9f, 5}, true};
    Platform(b.yard, {11.8f, 6.2f}, Region::Highland);
    // The inner wall of each wing lies at x 2 while the round hall reaches 2.5, so the wings run
    // into it. Their fronts stand at z 0.9, well behind the hall's at 2.3.
    for (const float x : {-3.7f, 3.7f}) {
        const Block wing{{x, kFloor, -0.9f}, {3.4f, 2.9f, 3.6f}};
        AddWalls(b, wing, style);
        Window(b.body, {1.1f, 1.2f}, Steel).At(wing.Front() + Vec3(-0.65f, 1.1f, 0)).Repeat(2, {1.3f, 0, 0});
        AddRoof(b.roof, wing, style, 0.9f);
    }
    AddWalls(b, hall, glazed);
    Door(b.body, {1.8f, 2.5f}, Teal, Sky).At(hall.Front());
    DressFront(b.body, hall, [&](float) { Porthole(b.body, 0.42f, Teal).At(0, 3.05f, 0); });
    // The point that AddRoof returns is the seat for what crowns the building, so the helix needs
    // no height worked out here.
    Helix(b.crown).At(AddRoof(b.roof, hall, glazed, 1.7f));
    // The callback settles neither the final place nor the model it draws into: it must draw into
    // the one it is handed and add the shift to its position. The incubators ask for x 2.6, 3.85
    // and 5.1.
    for (int incubator = 0; incubator < 3; ++incubator)
        AddSolidPieceAgainst(b, b.body, [&](Model& into, Vec3 shift) {
            Incubator(into).At(Vec3(2.6f + 1.25f * incubator, kFloor, 2.25f) + shift);
        });
    AddSolidPieceAgainst(b, b.body, [&](Model& into, Vec3 shift) {
        into.Box({2.4f, 0.8f, 1.1f}, Steel).Top(White).At(Vec3(-4, kFloor, 2.2f) + shift);
        // Takes the same shift as the table, in the same callback, so that the bone stays on it
        // wherever the piece ends up.
        Dinos::LongBone(into, 2).At(Vec3(-4, kFloor + 1, 2.2f) + shift);
    });

    // A flask on one wing and a dish on the other.
    b.crown
        .Lathe({{0.9f, 0}, {1.1f, 0.3f}, {0.68f, 1.1f}, {0.32f, 1.7f}, {0.32f, 2.3f}, {0.46f, 2.4f}},
               Banded({Lime, Lime, Ice, Ice, White}))
        .At(-3.9f, 3.4f, -0.9f);
    // The two balls rise above the neck of the flask, which ends at y 5.8. Flask and dish have
    // their heights written out rather than taken from AddRoof, so a change to the height of the
    // wings means moving them too.
    b.crown.Ball(0.24f, Lime, 4).At(-3.8f, 6.15f, -0.9f).Repeat(2, {-0.3f, 0.55f, 0});
    // The stand rises from 3.4 to 4.6, past the origin of the dish at 4.4, so the two join however
    // the dish is turned.
    b.crown.Cone(0.5f, 1.2f, Steel, 4).At(3.9f, 3.4f, -1.1f);
    b.crown
        .Group([&] {
            b.crown.Lathe({{0, 0}, {1.15f, 0.5f}, {1, 0.5f}, {0, 0.15f}}, Banded({Silver, Coral, White}));
            b.crown.Cone(0.12f, 1.2f, Red, 4);
        })
        .Turn(45, 25, 0)
        .At(3.9f, 4.4f, -1.1f);
}

/// Three bars that rise under an arrow.
Shape GrowthChart(Model& m) {
    // The bars rise towards -x, and the arrow leans the same way. Its tip, 3.2 up before the turn
    // of 54 degrees, ends near x -1.3, y 3.1, above the tallest bar, which is 2.3 high at x -1.
    return m.Group([&] {
        m.Box({0.8f, 0.9f, 0.7f}, Coral).At(1, 0, 0);
        m.Box({0.8f, 1.6f, 0.7f}, Yellow);
        m.Box({0.8f, 2.3f, 0.7f}, Sky).At(-1, 0, 0);
        m.Extrude({{-0.17f, 0}, {0.17f, 0}, {0.17f, 2.3f}, {0.52f, 2.3f}, {0, 3.2f}, {-0.52f, 2.3f}, {-0.17f, 2.3f}},
                  0.35f, Green)
            .Turn(0, 0, 54)
            .At(1.3f, 1.25f, 0.2f);
    });
}

void ManagementCentre(Building& b) {
    const Style style{Cladding::Masonry, Brick, Cream, RoofForm::Mansard, Slate, Cream};
    // The offices span x -3.5 to 1.5 and the tower 1.1 to 3.5, so they overlap by 0.4 and leave no
    // gap. The tower's front stands 0.5 further forward. Windows and door are offset from the
    // middle of the office front, at x -1, and must keep clear of the tower from x 1.1 on.
    const Block offices{{-1, kFloor, -0.6f}, {5, 4.4f, 4.2f}};
    const Block tower{{2.3f, kFloor, 0.7f}, {2.4f, 5.7f, 2.6f}};
    Platform(b.yard, {7.8f, 6.2f}, Region::Harbour);
    AddWalls(b, offices, style);
    Window(b.body, {1, 1.2f}, Cream).At(offices.Front() + Vec3(-1.6f, 2.95f, 0)).Repeat(3, {1.35f, 0, 0});
    ArchedWindow(b.body, {1.1f, 1.6f}, Cream).At(offices.Front() + Vec3(-1.6f, 0.7f, 0));
    Door(b.body, {1.9f, 2.4f}, Cream, Navy).At(offices.Front() + Vec3(0.7f, 0, 0));
    Awning(b.body, {2.3f, 0.6f}, Navy, White).At(offices.Front() + Vec3(0.7f, 2.8f, 0.05f));
    DressSides(b.body, offices, [&](float) { Window(b.body, {1, 1.2f}, Cream).At(0.9f, 2.95f, 0).Mirror(); });
    GrowthChart(b.crown).Scale(0.85f).At(AddRoof(b.roof, offices, style, 0.9f) + Vec3(-0.2f, 0, 1.2f));

    const Style stucco{Cladding::Plaster, Cream, Brick, RoofForm::Tiles, Teal, White};
    AddWalls(b, tower, stucco);
    ArchedWindow(b.body, {1.1f, 1.5f}, Brick).At(tower.Front() + Vec3(0, 1.3f, 0));
    Clock(b.body, 0.85f, Gold).At(tower.Front() + Vec3(0, 4.3f, 0));
    // Lowered by 0.1 from the point of the spire, so that the foot of the pole is sunk into it.
    Pennant(b.crown, 1, Coral).At(AddSpire(b.roof, tower, stucco, 1.5f) - Vec3(0, 0.1f, 0));
    for (const float x : {-2.5f, 2.5f})
        AddSolidPieceAgainst(b, b.yard, [&](Model& into, Vec3 shift) {
            Scenery(into, "flowerbed", 0.65f).At(Vec3(x, kFloor, 2.55f) + shift);
        });
}

/// The head of a dinosaur suit, with its mouth open.
Shape SuitHead(Model& m) {
    return m.Group([&] {
        m.Ellipsoid({1.55f, 1.45f, 1.45f}, Green).At(0, 1.3f, 0);
        m.Box({2.2f, 0.95f, 1.7f}, Green, 0.3f).At(0, 1.1f, 1.45f);
        // The lower jaw is tilted before it is moved, so that it drops open in place below the
        // snout.
        m.Box({1.9f, 0.45f, 1.9f}, Lemon, 0.15f).Top(Rose).Turn(16, 0, 0).At(0, 0.2f, 1.5f);
        // Four teeth from x -0.66 in steps of 0.44 end at 0.66, even about the middle.
        m.Spike({-0.66f, 1.2f, 2.05f}, {-0.66f, 0.72f, 2.1f}, 0.2f, White, 3).Repeat(4, {0.44f, 0, 0});
        m.Disc(0.14f, LeafDark, 5).At(0.42f, 2.07f, 1.8f).Mirror();
        m.Ball(0.52f, White, 6).At(0.72f, 2.35f, 0.8f).Mirror();
        m.Ball(0.28f, Ink, 5).At(0.72f, 2.5f, 1.12f).Mirror();
        // Each crest cone sits 0.22 lower and 0.6 further back than the one before, to follow the
        // curve of the head.
        m.Cone(0.42f, 0.95f, Orange, 4).At(0, 2.6f, 0.1f).Repeat(3, {0, -0.22f, -0.6f});
    });
}

Shape Mannequin(Model& m, Color cloth) {
    return m.Group([&] {
        m.Lathe({{0.35f, 0}, {0.08f, 0.2f}, {0.6f, 0.5f}, {0.24f, 1.3f}, {0.42f, 1.7f}, {0.1f, 1.9f}},
                Banded({WoodDark, cloth, cloth, White, White}), 6);
        m.Ball(0.3f, Cream, 5).At(0, 2.1f, 0);
        m.Cone(0.3f, 0.7f, cloth, 5).At(0, 2.28f, 0);
    });
}

void CostumeShop(Building& b) {
    const Style style{Cladding::Boards, Lavender, White, RoofForm::Tent, Purple, Yellow};
    const Block theatre{{0, kFloor, -0.7f}, {6.4f, 3.7f, 4}};
    Platform(b.yard, {7.8f, 6.2f}, Region::Harbour);
    AddWalls(b, theatre, style);
    // The front is laid out as if the wall were the plane z = 0 and then moved to it as one. The
    // small differences in z, 0.05 for the panel and 0.08 for the arch, keep flat pieces from
    // lying in the same plane.
    b.body
        .Group([&] {
            Panel(b.body, {3.2f, 3}, Plum).At(0, 0, 0.05f);
            Arch(b.body, {1.2f, 2.2f}, Glass).At(0, 0.2f, 0.08f);
            b.body.Extrude({{0.1f, 3}, {1.7f, 3}, {1.7f, 0}, {1.05f, 0}, {1.3f, 1.1f}, {0.6f, 1.8f}}, 0.4f, Red)
                .Mirror();
            b.body.Box({0.55f, 0.18f, 0.5f}, Gold).At(1.48f, 1, 0).Mirror();
            Star(b.body, 0.5f, Gold).At(2.4f, 2.3f, 0.06f).Mirror();
        })
        .At(theatre.Front());
    // Goes into the yard and not the body, being only 0.04 high and meant to be walked on.
    b.yard.Box({2.2f, 0.04f, 1.8f}, Red).At(0, kFloor, 2.2f);
    for (const auto& [x, color] : {std::pair{3.0f, Rose}, std::pair{-3.0f, Teal}}) {
        AddSolidPieceAgainst(
            b, b.body, [&](Model& into, Vec3 shift) { Mannequin(into, color).At(Vec3(x, kFloor, 2.3f) + shift); });
    }
    // Sunk by 0.2 into the roof, so that no gap shows under the rounded head.
    SuitHead(b.crown).Turn(-14, 0, 0).At(AddRoof(b.roof, theatre, style, 1.3f) - Vec3(0, 0.2f, 0));
}

Shape Envelope(Model& m) {
    return m.Group([&] {
        m.Box({2.3f, 1.5f, 0.22f}, White);
        // The flap is two triangles: the Cream one on top is a little smaller and ends at y 0.62
        // instead of 0.5, which leaves the Kerb one showing as an outline. The box is 0.22 deep,
        // so its face is at z 0.11, and each layer is set slightly further out than the last.
        Cutout(m, {{-1.15f, 1.5f}, {0, 0.5f}, {1.15f, 1.5f}}, Kerb).At(0, 0, 0.12f);
        Cutout(m, {{-1.03f, 1.5f}, {0, 0.62f}, {1.03f, 1.5f}}, Cream).At(0, 0, 0.14f);
        Roundel(m, 0.28f, Red).At(0, 0.66f, 0.16f);
    });
}

void PostOffice(Building& b) {
    const Style style{Cladding::Boards, Yellow, White, RoofForm::Barrel, Blue, White};
    // Set off centre to make room for the letter box: its left wall is at x -0.65, which the box,
    // centred at -1.25 and 0.6 in radius at its widest, just touches.
    const Block booth{{0.5f, kFloor, -0.25f}, {2.3f, 2.4f, 2.3f}};
    Platform(b.yard, {3.8f, 3.4f}, Region::Harbour);
    AddWalls(b, booth, style);
    Window(b.body, {1.5f, 1.1f}, Blue).At(booth.Front() + Vec3(0, 0.9f, 0));
    // The shelf is centred 0.2 in front of the wall but is 0.45 deep, so its back edge bites
    // slightly into the wall.
    AddSolidPiece(b, b.body, [&] { b.body.Box({1.8f, 0.14f, 0.45f}, Blue).At(booth.Front() + Vec3(0, 0.8f, 0.2f)); });
    Envelope(b.crown).Turn(-20, 0, 8).At(AddRoof(b.roof, booth, style, 0.8f) + Vec3(0, -0.05f, 0.5f));
    AddSolidPiece(b, b.body, [&] {
        b.body
            .Group([&] {
                b.body.Lathe({{0.55f, 0}, {0.48f, 0.3f}, {0.48f, 1.6f}, {0.6f, 1.65f}, {0.4f, 1.95f}, {0, 2.05f}},
                             Banded({Charcoal, Red, Gold, Red, Red}));
                Panel(b.body, {0.36f, 0.14f}, Ink).At(0, 1.25f, 0.46f);
                Panel(b.body, {0.3f, 0.4f}, White).At(0, 0.65f, 0.46f);
            })
            .At(-1.25f, kFloor, 0.95f);
    });
    b.body.Box({0.75f, 0.5f, 0.55f}, Tan).At(1.3f, kFloor, 1.3f);
    // The band is 0.02 taller and deeper than the parcel, which makes it show on the top and the
    // front.
    b.body.Box({0.14f, 0.52f, 0.57f}, Red).At(1.3f, kFloor, 1.3f);
}

/// Not turned, and flat enough to walk over. The windsock stands in the north-west, away from the helicopter's path.
void LandingField(Building& b) {
    constexpr float kPad = 0.12f;
    constexpr int kSides = 16;
    constexpr Vec3 kPole{-4, 0, 3.8f};
    b.body.Box({8.8f, kPad - 0.04f, 8.4f}, StoneLight);
    b.body.Lathe({{4.15f, 0}, {4.1f, kPad}, {3.7f, kPad}}, Striped(White, Red), kSides);
    // The three discs are stacked 0.01 apart like coats of paint: the smaller Slate one covers all
    // but the outer 0.3 of the Yellow, leaving a ring. They share kSides so that their corners
    // line up.
    b.body.Disc(3.72f, Slate, kSides).At(0, kPad + 0.01f, 0);
    b.body.Disc(3, Yellow, kSides).At(0, kPad + 0.02f, 0);
    b.body.Disc(2.7f, Slate, kSides).At(0, kPad + 0.03f, 0);
    // The bars reach inwards to x 0.65 on each side, where the crossbar ends. Their tops, 0.05
    // above the pad, clear the highest disc at 0.03.
    b.body.Box({0.6f, 0.05f, 3.2f}, White).At(0.95f, kPad, 0).Mirror();
    b.body.Box({1.3f, 0.05f, 0.6f}, White).At(0, kPad, 0);
    // Mirrored both ways, this one lamp becomes four, one near each corner of the slab.
    b.roof.Lathe({{0.3f, 0}, {0.26f, 0.25f}, {0.2f, 0.5f}, {0, 0.6f}}, Banded({Charcoal, Amber, Yellow}), 6)
        .At(3.9f, 0, 3.7f)
        .Mirror()
        .MirrorZ();
    b.crown.Cylinder(0.12f, 4.6f, White, 5).At(kPole);
    // Built standing on end, then aimed along +x with a slight droop, and hung near the top of the
    // pole.
    b.crown.Lathe({{0.5f, 0}, {0.43f, 0.5f}, {0.36f, 1}, {0.29f, 1.5f}, {0.2f, 2}}, Banded({Orange, White}), 6)
        .Aim({1, -0.25f, 0.1f})
        .At(kPole + Vec3(0.1f, 4.2f, 0));
    // The pole is the only thing here that stops the avatar. The entry also keeps the field open:
    // a building that lists no solids stops her at the edge of its plot.
    b.solids.push_back({kPole, {0.5f, 4, 0.5f}});
}

} // namespace

// A key need not follow the name of its recipe: PostOffice is asked for as
// "Models/Constructions/mail".
void RegisterServices() {
    AddBuilding("research_centre", ResearchCentre);
    AddBuilding("management_centre", ManagementCentre);
    AddBuilding("costume_shop", CostumeShop);
    AddBuilding("mail", PostOffice);
    AddBuilding("landing_field", LandingField);
}

} // namespace Content::Buildings
