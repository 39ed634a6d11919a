/*
 * Builds the swinging ship from a `ShipDesign` and works out where its riders stand. The parts are
 * modelled with the keel at height 0 and the bow toward positive x, and at the end the whole is
 * shifted so that the axle is the origin. Hull, benches, arms and seats take their height and
 * width from the same helper curves, which keeps them together when a design changes. The seats
 * get the same shift as the model, so they fit it only as long as both use `KeelFromAxle`.
 */
#include "content/gates/Carvings.h"
#include "content/rides/ShipDesign.h"

#include <cmath>

namespace Content::Rides {

using namespace Palette;

namespace {

// Taken off the axle's height wherever a height over the ground becomes one over the keel.
constexpr float kKeelHeight = 0.8f; // over the ground, at rest
// Over the keel, amidships.
constexpr float kDeckHeight = 1.35f;
constexpr float kRailHeight = 2.1f;
constexpr float kSailFoot = 4.3f;
constexpr float kSheer = 1.3f; // how much higher the bow and the stern are
constexpr float kBenchPitch = 1.45f;

// A parabola: 0 amidships and `kSheer` at both ends. Halfway to the bow it is a quarter of that,
// 0.325.
float SheerAt(const ShipDesign& design, float x) {
    const float along = 2 * x / design.length;
    return kSheer * along * along;
}

float BenchX(const ShipDesign& design, int bench) {
    return (static_cast<float>(bench) - static_cast<float>(design.benches - 1) / 2) * kBenchPitch + 0.2f;
}

// Half the width of the ellipse that the hull is scaled to. `x` must lie within half the length,
// or the root is of a negative number. At stage 1 it is 1.6 amidships and about 1.44 at x 1.65.
float HalfBeamAt(const ShipDesign& design, float x) {
    const float along = 2 * x / design.length;
    return design.beam / 2 * std::sqrt(1 - along * along);
}

void AddHull(Model& model, const ShipDesign& design) {
    const Color dark = Shade(design.hull, 0.8f);
    // One colour for each of the ten bands between the eleven points of the profile below; a new
    // point there needs a new colour here.
    const std::vector<Color> strakes{dark,        design.hull, dark, design.hull, design.trim,
                                     design.trim, design.trim, dark, WoodLight,   WoodLight};
    // The profile goes up the outside, over the rail and down inside to the deck. It is turned
    // round at a radius near 1 and scaled to length and beam, and only then bent, because
    // `SheerAt` expects x at the ship's full size.
    model
        .Lathe(
            {{0.5f, 0},
             {0.78f, 0.45f},
             {0.92f, 1},
             {0.95f, 1.15f},
             {1, 1.8f},
             {1.05f, 1.82f},
             {1.05f, kRailHeight},
             {0.92f, kRailHeight},
             {0.88f, kDeckHeight},
             {0.45f, kDeckHeight},
             {0, kDeckHeight}},
            [&strakes](int band, int) { return strakes.at(band); }, 20)
        .Scale(design.length / 2, 1, design.beam / 2)
        .Warp([&design](Vec3 at) { return at + Vec3(0, SheerAt(design, at.x), 0); });

    for (int bench = 0; bench < design.benches; ++bench) {
        const float x = BenchX(design, bench);
        const float sheer = SheerAt(design, x);
        const float side = HalfBeamAt(design, x);
        // The back of the bench, 0.6 astern of its riders.
        model.Box({0.2f, 0.8f, side * 1.65f}, design.stripe, 0.06f).At(x - 0.6f, kDeckHeight + sheer, 0);
        // Ports and guns are put on the near side alone, at negative z. The guns run from 0.3
        // inside the hull's side to 0.4 beyond it.
        if (design.stage >= 2)
            model.Torus(0.24f, 0.08f, design.trim, 6, 3).Turn(90, 0, 0).At(x, 1.45f + sheer, -side);
        if (design.stage >= 3)
            model.Rod({x, 1.45f + sheer, 0.3f - side}, {x, 1.55f + sheer, -0.4f - side}, 0.17f, Charcoal, 6);
    }
}

void AddBow(Model& model, const ShipDesign& design) {
    // From 0.58 at stage 1 to 0.9 at stage 5. The group is scaled about its origin, which then
    // goes to the tip of the bow at rail height.
    const float size = 0.5f + 0.08f * static_cast<float>(design.stage);
    model
        .Group([&] {
            model.Tube({{-1, -1.5f, 0}, {0.2f, -0.6f, 0}, {0.4f, 0.6f, 0}, {0.5f, 1.7f, 0}}, 0.75f, 0.5f,
                       design.figurehead, 6);
            Carvings::Head(model, design.figurehead).Turn(0, -55, 0).At(0.6f, 2.1f, 0);
            model.Spike({0.1f, 0.4f, 0}, {-0.75f, 0.8f, 0}, 0.3f, design.trim).Repeat(3, {0.05f, 0.75f, 0});
        })
        .Scale(size)
        .At(design.length / 2, kRailHeight + kSheer, 0);
}

void AddStern(Model& model, const ShipDesign& design) {
    // Half of the lowest storey's 2.1, so that its back is level with the stern.
    const float x = 1.05f - design.length / 2;
    float top = kRailHeight + 0.5f;
    // Whole division: none at stage 1, one at stages 2 and 3, two at 4 and 5. With two, `top` goes
    // from 2.6 to 3.95 and 5.15; with none, the pennant stands at 2.6.
    const int storeys = design.stage / 2;
    for (int storey = 0; storey < storeys; ++storey) {
        const Vec3 size = Vec3(2.1f, 1.15f, design.beam * 0.66f) - Vec3(0.4f, 0.15f, 0.4f) * static_cast<float>(storey);
        model.Box(size, design.hull, 0.08f).At(x, top, 0);
        // One box right through the storey makes the windows of both sides, standing out 0.03 from
        // each.
        model.Box({0.42f, 0.5f, size.z + 0.06f}, Lemon).At(x - 0.36f, top + 0.42f, 0).Repeat(2, {0.72f, 0, 0});
        model.Box({size.x + 0.3f, 0.2f, size.z + 0.3f}, design.trim, 0.05f).At(x, top + size.y, 0);
        model.Box({size.x - 0.1f, 0.24f, size.z - 0.1f}, WoodLight).At(x, top + size.y, 0);
        top += size.y + 0.2f;
    }
    Carvings::Pennant(model, 2, design.stripe).Scale(-1, 1, 1).At(x - 0.6f, top, 0);
}

/// Its sail is turned to the camera, and its foot is above the riders' heads.
void AddMast(Model& model, const ShipDesign& design, float x, Vec2 sail) {
    constexpr int kCloths = 5;
    // `sail` holds the width and the height of the sail, which hangs down from here to
    // `kSailFoot`.
    const float head = kSailFoot + sail.y;
    model.Cylinder(0.13f, head + 0.4f - kDeckHeight, WoodDark, 6).At(x, kDeckHeight, 0.1f);
    model.Rod({x - sail.x * 0.5f, head, 0}, {x + sail.x * 0.5f, head, 0}, 0.1f, WoodDark);
    const auto at = [&](int cloth, int row) {
        const float across = static_cast<float>(cloth) / kCloths - 0.5f;
        const float down = static_cast<float>(row) / 3;
        // The sail is flat at the yard, fullest about two thirds down, and bulges less toward its
        // sides: 0.85 in the middle against 0.5 at the edges. It swells to negative z, away from
        // the mast.
        const float belly = std::sin(down * 2.3f) * (0.85f - 1.4f * across * across);
        return Vec3(x + across * sail.x * (0.88f + 0.12f * down), head - down * sail.y, -0.1f - belly);
    };
    for (int cloth = 0; cloth < kCloths; ++cloth) {
        for (int row = 0; row < 3; ++row) {
            model
                .Face({at(cloth, row), at(cloth + 1, row), at(cloth + 1, row + 1), at(cloth, row + 1)},
                      cloth % 2 ? design.stripe : design.sail)
                .TwoSided();
        }
    }
}

void AddRigging(Model& model, const ShipDesign& design) {
    const float axle = design.axleHeight - kKeelHeight;
    // What is left for the mainsail when its head stays 2 below the axle: 2.3 at stage 1, 4.7 at
    // stage 5. The other sails are shares of it, so a lower axle shortens them too.
    const float room = axle - kSailFoot - 2;
    AddMast(model, design, 0.2f, {design.length * 0.33f, room});
    if (design.stage >= 3)
        AddMast(model, design, design.length * 0.31f, {design.length * 0.17f, room * 0.65f});
    if (design.stage >= 5)
        AddMast(model, design, design.length * -0.24f, {design.length * 0.14f, room * 0.7f});

    // The arms that it hangs by.
    const float x = design.length * 0.36f;
    // On the rail at the far side, so that the arms pass behind the sails. The mirrored copy is
    // the arm at the stern.
    const Vec3 foot{x, kRailHeight + SheerAt(design, x) - 0.2f, HalfBeamAt(design, x)};
    model.Rod(foot, {0, axle, 0.7f}, 0.13f, design.trim).Mirror();
    model.Rod({0, axle, 0.3f}, {0, axle, 1.1f}, 0.5f, design.trim, 8);
}

// At stage 1 this is 8.6 down.
Vec3 KeelFromAxle(const ShipDesign& design) {
    return {0, kKeelHeight - design.axleHeight, 0};
}

} // namespace

Model Ship(const ShipDesign& design) {
    Model model;
    AddHull(model, design);
    AddBow(model, design);
    AddStern(model, design);
    AddRigging(model, design);
    // Must come last, since the parts above measure from the keel.
    model.Shift(KeelFromAxle(design));
    return model;
}

// Gives two places a bench, 45% of the half beam out from the middle. At stage 1 the foremost near
// one is at about x 1.65, y -7.16 and z -0.65, measured from the axle.
std::vector<Vec3> SeatPlaces(const ShipDesign& design) {
    std::vector<Vec3> places;
    for (const float side : {-1.0f, 1.0f}) {
        for (int bench = 0; bench < design.benches; ++bench) {
            const float x = BenchX(design, bench);
            const Vec3 place{x, kDeckHeight + SheerAt(design, x) - 0.15f, side * HalfBeamAt(design, x) * 0.45f};
            places.push_back(place + KeelFromAxle(design));
        }
    }
    return places;
}

} // namespace Content::Rides
