/*
 * Models two things to be held in a hand and a round stand, and registers them as templates. The
 * held ones are drawn at a handy size around the point where they are gripped, then enlarged by
 * the inverse of the scale they are shown at.
 */
#include "content/dinos/models/props/Props.h"
#include "content/kit/Models.h"

namespace Content::Dinos {

using namespace Palette;

namespace {

constexpr float kShovelShownAt = 0.017f;
constexpr float kFodderShownAt = 0.015f;

/// The blade points down.
Model Shovel() {
    Model model;
    model.Rod({0, -0.9f, 0}, {0, 0.7f, 0}, 0.07f, WoodLight, 6);
    model.Torus(0.19f, 0.055f, Red, 6, 4).Turn(90, 0, 0).At(0, 0.85f, 0);
    model.Rod({0, -1, 0}, {0, -0.65f, 0}, 0.1f, Red, 6);
    // Half a blade, with its inner edge on x 0. The turn is about that edge, so the mirrored half
    // still meets it there and the two form a shallow fold.
    model.Extrude({{0, -0.85f}, {0.38f, -0.85f}, {0.36f, -1.35f}, {0, -1.72f}}, 0.06f, Silver).Turn(0, -14, 0).Mirror();
    // Multiplies by 1 / 0.017, about 58.8, which the scale of 0.017 undoes, so the sizes above are
    // the ones seen.
    model.Resize(1 / kShovelShownAt);
    return model;
}

/// A pail with something in it for every diet.
Model Fodder() {
    Model model;
    model
        .Group([&] {
            const auto painter = [](int band, int) { return band == 1 ? White : Blue; };
            model.Lathe({{0.36f, 0}, {0.41f, 0.25f}, {0.44f, 0.4f}, {0.5f, 0.68f}}, painter).Top(Straw);
            model.Ellipsoid({0.16f, 0.42f, 0.05f}, Leaf, 4)
                .At(0, 0.3f, 0)
                .Turn(32, 0, 0)
                .At(0, 0.62f, 0.15f)
                .Around(5)
                .Dapple(0.12f);
            model.Ball(0.17f, Red, 6).At(-0.2f, 0.78f, -0.12f);
            model.Ellipsoid({0.22f, 0.3f, 0.22f}, Brick, 6).At(0.12f, 0.88f, 0.05f);
            model.Rod({0.12f, 1.1f, 0.05f}, {0.17f, 1.38f, 0.05f}, 0.05f, Cream);
            model.Ball(0.09f, Cream, 5).At(0.17f, 1.4f, 0.05f);
        })
        .At(0, -0.5f, 0);
    model.Resize(1 / kFodderShownAt);
    return model;
}

Model Pedestal() {
    constexpr int kSides = 20;
    Model model;
    const auto painter = [](int band, int side) {
        // The table needs an entry for every band: the nine points of the profile make eight. Band
        // 2 is the upright drum, and its two colours alternate cleanly only while the number of
        // sides is even.
        const Color colors[] = {GoldDark, Gold, side % 2 == 0 ? Teal : TealDark, Gold, Gold, Lemon, Grass, GrassLight};
        return colors[band];
    };
    model.Lathe({{5.1f, -1.5f},
                 {5.1f, -1.25f},
                 {4.6f, -1.1f},
                 {4.6f, -0.45f},
                 {4.9f, -0.35f},
                 {4.9f, -0.1f},
                 {4.55f, 0},
                 {3.3f, 0},
                 {0, 0}},
                painter, kSides);
    // One stud for every two sides, so each sits alike on the pattern of the drum.
    model.Ball(0.22f, Cream, 4).At(0, -0.78f, 4.55f).Around(kSides / 2);
    return model;
}

} // namespace

void RegisterKeeperProps() {
    AddModelTemplate("Props/Shovel", Shovel);
    AddModelTemplate("Props/Fodder", Fodder);
    AddModelTemplate("Props/Pedestal", Pedestal);
}

} // namespace Content::Dinos
