// What stands still around the pirate ship.
#include "content/gates/Carvings.h"
#include "content/island/Scenery.h"
#include "content/rides/ShipDesign.h"

#include <cmath>

namespace Content::Rides {

using namespace Palette;

namespace {

// These come to -6 and -3.4. The south one is also the platform's south edge, so ramp and platform
// are flush there, and the platform reaches farther north than the ramp.
constexpr float kRampSouthZ = kRampZ - kRampHalfWidth;
constexpr float kRampNorthZ = kRampZ + kRampHalfWidth;

/// On the end of the axle: a ship's wheel, which gains a skull, crossed bones and a crown.
Shape Emblem(Model& model, const ShipDesign& design) {
    // Built round its own centre with its face to the south; `Frame` scales, tilts and places it.
    // Parts with a lower z lie nearer the viewer: the skull at -0.25 covers the bones at -0.1.
    return model.Group([&] {
        model.Cylinder(0.95f, 0.2f, design.stage >= 2 ? Ink : design.stripe, 12).Turn(90, 0, 0);
        model.Torus(1, 0.15f, design.trim, 12, 4).Turn(90, 0, 0);
        // From stage 2 the spokes start at the rim, 1 from the centre, so that just the handles
        // outside it remain and the skull has the disc to itself.
        model.Rod({0, design.stage >= 2 ? 1 : 0, 0}, {0, 1.45f, 0}, 0.1f, design.trim).Around(8, {0, 0, 1});
        if (design.stage >= 2)
            Carvings::Skull(model).Scale(0.68f).At(0, 0.05f, -0.25f);
        if (design.stage >= 3)
            Carvings::LongBone(model, 3.3f).Turn(0, 0, 35).At(0, 0, -0.1f).Mirror();
        if (design.stage >= 5) {
            model.Cylinder(0.5f, 0.3f, Gold).At(0, 0.65f, -0.3f);
            // The order matters: moved out to 0.38, copied six times round the axis, and then the
            // whole ring of points is lifted onto the band.
            model.Cone(0.17f, 0.55f, Gold, 4).At(0.38f, 0, 0).Around(6).At(0, 0.9f, -0.3f);
        }
    });
}

// Six points make five bands, and the odd ones, from 0.3 to 0.4 and from 0.7 to 0.8 up, are the
// dark hoops.
Shape Barrel(Model& model) {
    return model.Lathe({{0.4f, 0}, {0.5f, 0.3f}, {0.52f, 0.4f}, {0.52f, 0.7f}, {0.5f, 0.8f}, {0.4f, 1.1f}},
                       [](int band, int) { return band % 2 ? Charcoal : Wood; });
}

Shape Treasure(Model& model) {
    return model.Group([&] {
        model.Box({1.5f, 0.8f, 1}, Brown, 0.06f);
        model.Box({1.5f, 0.9f, 0.3f}, WoodDark, 0.08f).Turn(20, 0, 0).At(0, 0.75f, 0.5f);
        // The straps are slightly taller and deeper than the chest, so that they stand out from
        // its faces instead of lying in them.
        model.Box({0.16f, 0.84f, 1.06f}, GoldDark).At(0.5f, 0, 0).Mirror();
        model.Dome({0.65f, 0.4f, 0.42f}, Gold, 6).At(0, 0.8f, 0).Dapple(0.1f);
        model.Ball(0.16f, Rose, 4).At(0.2f, 1.18f, -0.1f);
    });
}

/// Posts with a rope along their tops.
void AddRail(Model& model, Vec3 from, Vec3 to, int spans, Color color) {
    // The step carries the height as well, so a rail can follow a slope with its posts upright.
    // `spans` must be at least 1; four spans over the platform's 7.2 give five posts, 1.8 apart.
    const Vec3 step = (to - from) / static_cast<float>(spans);
    model.Cylinder(0.11f, 1.1f, WoodDark, 5).At(from).Repeat(spans + 1, step);
    model.Ball(0.17f, color, 5).At(from + Vec3(0, 1.15f, 0)).Repeat(spans + 1, step);
    model.Rod(from + Vec3(0, 0.85f, 0), to + Vec3(0, 0.85f, 0), 0.06f, Straw, 4);
}

/// A deck of planks that run north, from `west` to `east`, the middles of its two ends.
void AddPlanks(Model& model, Vec3 west, Vec3 east, float width) {
    // Rounded down, and the planks are then stretched to fill the length: 7.2 / 0.7 gives 10
    // planks of 0.72. A deck shorter than 0.7 gets none.
    const int planks = static_cast<int>((east.x - west.x) / 0.7f);
    const Vec3 step = (east - west) / static_cast<float>(planks);
    const Vec3 half{0, 0, width / 2};
    for (int i = 0; i < planks; ++i) {
        const Vec3 edge = west + step * static_cast<float>(i);
        model.Face({edge - half, edge + half, edge + step + half, edge + step - half},
                   i % 2 ? WoodLight : Shade(WoodLight, 0.92f));
    }
}

// Scaled before it is placed, so `at` is where it stands at any scale.
void PlaceScenery(Model& model, std::string_view kind, Vec3 at, float scale) {
    model.Add(Island::SceneryNamed(kind).model).Scale(scale).At(at);
}

} // namespace

// Two splayed legs and a third behind meet at `top`, from where the axle runs south to `kShipZ`.
// `BuildStage` hangs the ship at that same point, so the axle height and depth must stay common to
// both.
Model Frame(const ShipDesign& design) {
    const float girth = 0.26f + 0.03f * static_cast<float>(design.stage);
    const Vec3 top{0, design.axleHeight, kFrameZ};
    const Vec3 foot{design.axleHeight * 0.55f, 0, kFrameZ + 0.4f};
    Model model;
    model
        .Group([&] {
            model.Rod(foot, top, girth, design.frame, 6);
            model.Box({1.4f, 0.8f, 1.2f}, Stone, 0.1f).At(foot);
            // Nine lamps at tenths of the leg, leaving out its foot and its top. They are set off
            // by the girth to the south, where the leg would otherwise hide them.
            for (int lamp = 1; design.stage >= 4 && lamp < 10; ++lamp) {
                const Vec3 place = glm::mix(foot, top, static_cast<float>(lamp) / 10);
                model.Ball(0.2f, Lemon, 5).At(place + Vec3(0, 0.15f, -girth));
            }
        })
        .Mirror();
    // The back leg stands on the middle line, so it is kept out of the mirrored group.
    model.Rod({0, 0, 6}, top, girth, design.frame, 6);
    model.Ball(girth * 2, design.frame).At(top);
    model.Rod(top, {0, top.y, kShipZ}, 0.3f, Charcoal, 6);
    Carvings::Pennant(model, 2.4f, design.stripe).At(top);
    Emblem(model, design)
        .Scale(0.62f + 0.08f * static_cast<float>(design.stage))
        .Turn(30, 0, 0)
        .At(0, top.y + 0.2f, kShipZ - 0.3f);
    if (design.stage >= 3) {
        const Vec3 pole{7.7f, 0, kFrameZ};
        Carvings::Pennant(model, 8, design.trim).At(pole).Mirror();
        Carvings::Bunting(model, top, pole + Vec3(0, 6.9f, 0), 0.7f, 10).Mirror();
    }
    return model;
}

Model Cove(const ShipDesign& design) {
    Model model;
    model.Box({16.4f, 0.14f, 12.2f}, Sand, 0.06f);
    // The lagoon grows with the ship: 5 at stage 1 and 7.6 at stage 5, where the foam reaches 7.9
    // and still lies within the sand's 8.2. A longer ship needs a wider beach.
    const float reach = design.length / 2 + 1.2f;
    // Foam, shallows and sea are stacked, each smaller and 0.03 higher than the one below, so that
    // a ring of each shows and no two surfaces coincide.
    model.Cylinder(1, 0.17f, Foam, 16).Scale(reach + 0.3f, 1, 3.3f).At(0, 0, kShipZ);
    model.Cylinder(1, 0.2f, Shallows, 16).Scale(reach, 1, 3).At(0, 0, kShipZ);
    model.Cylinder(1, 0.23f, Sea, 16).Scale(reach - 0.8f, 1, 2.3f).At(0, 0, kShipZ);

    // What lies on the beach starts at 0.1, a little under the sand's top at 0.14, so that no gap
    // shows beneath it.
    Barrel(model).At(7.3f, 0.1f, -2.5f);
    Island::Lump(model, {1.5f, 0.9f, 1.2f}, Stone, 1).At(-7.3f, 0.1f, 3.2f);
    Island::Lump(model, {1.2f, 0.7f, 1}, StoneLight, 2).At(7.2f, 0.1f, 5.3f);
    if (design.stage >= 2)
        Treasure(model).Turn(0, 15, 0).At(5.2f, 0.1f, -2.3f);
    if (design.stage >= 2)
        PlaceScenery(model, "palm", {-7.2f, 0.1f, 5.4f}, 0.7f);
    if (design.stage >= 4) {
        model.Cone(1, 0.7f, Gold, 7).At(3.5f, 0.1f, -2.3f).Dapple(0.1f);
        Barrel(model).At(7.6f, 0.1f, -1.4f);
    }
    return model;
}

// Solid bodies first, then planks 0.02 above them, so that the two surfaces don't flicker through
// each other. `kFoot` is likewise 0.02 above the sand of `Cove`.
Model Jetty(const ShipDesign& design) {
    constexpr float kPlatformZ = (kRampSouthZ + kPlatformNorthZ) / 2;
    constexpr float kPlatformDepth = kPlatformNorthZ - kRampSouthZ;
    constexpr float kTop = kPlatformHeight;
    constexpr float kFoot = 0.16f;
    Model model;
    model.Box({kRampHeadX - kPlatformWestX, kTop - 0.02f, kPlatformDepth}, Wood)
        .At((kRampHeadX + kPlatformWestX) / 2, 0, kPlatformZ);
    model
        .Extrude({{kRampHeadX, 0}, {kRampHeadX, kTop - 0.02f}, {kRampFootX, kFoot - 0.02f}, {kRampFootX, 0}},
                 2 * kRampHalfWidth, Wood)
        .At(0, 0, kRampZ);
    AddPlanks(model, {kPlatformWestX, kTop, kPlatformZ}, {kRampHeadX, kTop, kPlatformZ}, kPlatformDepth);
    AddPlanks(model, {kRampHeadX, kTop, kRampZ}, {kRampFootX, kFoot, kRampZ}, 2 * kRampHalfWidth);
    // On from the ramp's foot to the edge of the sand, at 8.2: 2.7 long, so three planks of 0.9.
    AddPlanks(model, {kRampFootX, kFoot, kRampZ}, {8.2f, kFoot, kRampZ}, 2 * kRampHalfWidth);

    // The platform's north edge, toward the ship, is left open. Rails that meet at a corner both
    // set a post there, in the same place.
    AddRail(model, {kPlatformWestX, kTop, kRampSouthZ}, {kRampHeadX, kTop, kRampSouthZ}, 4, design.trim);
    AddRail(model, {kPlatformWestX, kTop, kRampSouthZ}, {kPlatformWestX, kTop, kPlatformNorthZ}, 2, design.trim);
    for (const float z : {kRampSouthZ, kRampNorthZ})
        AddRail(model, {kRampHeadX, kTop, z}, {kRampFootX, kFoot, z}, 3, design.trim);

    // The platform's front: a valance in the ship's colours, and a lifebuoy.
    for (int i = 0; i < 8; ++i) {
        // Eight flags of 0.9 just fill the platform's 7.2, so their number has to follow its
        // width. At 0.08 thick and 0.05 out, they hang clear of the wood.
        model
            .Extrude({{0, 0}, {0.9f, 0}, {0.9f, -0.45f}, {0.45f, -0.7f}, {0, -0.45f}}, 0.08f,
                     i % 2 ? White : design.stripe)
            .At(kPlatformWestX + 0.9f * static_cast<float>(i), kTop, kRampSouthZ - 0.05f);
    }
    // Painted while the ring still lies flat in x and z: the sign of the product picks two
    // opposite quarters for red. After the turn, z would no longer run across the ring.
    model.Torus(0.4f, 0.15f, White, 8, 4)
        .Paint([](const Facet& facet) { return facet.center.x * facet.center.z > 0 ? Red : White; })
        .Turn(90, 0, 0)
        .At(0.4f, 0.75f, kRampSouthZ - 0.1f);
    return model;
}

} // namespace Content::Rides
