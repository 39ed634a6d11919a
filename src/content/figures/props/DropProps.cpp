// Lost property and vehicles for hire. All are far larger than life, so that they are noticed from the far camera.
#include "content/figures/props/PickUps.h"
#include "content/figures/ranger/RangerModels.h"
#include "engine/anim/AnimatorController.h"

#include <string>

namespace Content::Figures {

using namespace Engine;
using namespace Palette;

namespace {

/// A hoop that stands upright, facing +z.
Shape AddHoop(Model& model, float radius, float thickness, Color color) {
    // A torus lies flat as built, as the unturned ring in OnShow does, so a quarter turn about x
    // stands it up. The shape is returned for callers to stretch and place.
    return model.Torus(radius, thickness, color, 10, 4).Turn(90, 0, 0);
}

Model Wallet() {
    Model model;
    model.Box({2, 1.35f, 0.5f}, Brick, 0.14f);
    // Boxes stand on their base. This panel starts 0.15 up and is 0.54 deep against 0.5, so it
    // stands 0.02 proud on both faces instead of sharing a surface with the body.
    model.Box({1.7f, 1.05f, 0.54f}, Coral, 0.05f).At(0, 0.15f, 0);
    model.Box({0.75f, 0.46f, 0.66f}, RedDark, 0.1f).At(0.68f, 0.45f, 0);
    model.Ball(0.15f, Gold, 6).At(0.58f, 0.68f, 0.32f);
    model.Box({1.2f, 0.75f, 0.04f}, Green).Turn(0, 0, 12).At(-0.15f, 1.05f, -0.08f);
    model.Box({1.1f, 0.7f, 0.04f}, Mint).Turn(0, 0, -8).At(-0.2f, 0.9f, 0.04f);
    model.Rod({0.55f, 1.5f, 0.08f}, {0.55f, 1.5f, 0.18f}, 0.33f, Gold, 10);
    return model;
}

Model PocketCamera() {
    Model model;
    model.Box({2, 1.3f, 0.75f}, Silver, 0.14f);
    model.Box({2.04f, 0.72f, 0.79f}, Teal, 0.06f).At(0, 0.18f, 0);
    model.Box({0.75f, 0.3f, 0.55f}, Silver).Taper(0.7f).At(0, 1.28f, 0);
    model.Cylinder(0.16f, 0.18f, Red).At(0.68f, 1.28f, 0);
    model.Box({0.34f, 0.2f, 0.05f}, Lemon).At(-0.66f, 0.98f, 0.37f);
    // Four profile points make three bands, counted from the first point: band 0 is the dark
    // barrel, 1 the white rim and 2 the glass.
    const auto lens = [](int band, int) { return band == 2 ? Sky : band == 1 ? White : Charcoal; };
    // The quarter turn about x points the lathe's axis towards +z, and 0.37 sets the foot of the
    // barrel just inside the front face at 0.375.
    model.Lathe({{0.52f, 0}, {0.52f, 0.42f}, {0.38f, 0.44f}, {0, 0.52f}}, lens, 12).Turn(90, 0, 0).At(0, 0.62f, 0.37f);
    return model;
}

Model Handbag() {
    Model model;
    model.Box({2, 1.25f, 0.9f}, Rose, 0.16f).Taper(0.76f);
    model.Box({1.66f, 0.55f, 0.84f}, Pink, 0.12f).Taper(0.9f).At(0, 0.75f, 0);
    model.Ball(0.19f, Gold, 6).At(0, 0.78f, 0.42f);
    // Stretched upright to a half height of about 0.69 and centred at 1.3, so the lower half is
    // hidden in the bag and the upper arch is left as the handle.
    AddHoop(model, 0.55f, 0.09f, Gold).Scale(1, 1.25f, 1).At(0, 1.3f, 0);
    return model;
}

Model Teddy() {
    Model model;
    model.Ellipsoid({0.6f, 0.65f, 0.52f}, Clay).At(0, 0.62f, 0);
    model.Ellipsoid({0.38f, 0.42f, 0.2f}, Cream).At(0, 0.58f, 0.38f);
    model.Ellipsoid({0.62f, 0.54f, 0.54f}, Clay, 10).At(0, 1.6f, 0);
    model.Ellipsoid({0.26f, 0.2f, 0.2f}, Cream, 6).At(0, 1.48f, 0.46f);
    model.Ball(0.09f, Ink, 5).At(0, 1.55f, 0.64f);
    model.Ball(0.08f, Ink, 5).At(0.24f, 1.73f, 0.46f).Mirror();
    model.Ellipsoid({0.24f, 0.24f, 0.14f}, Brown, 6).At(0.48f, 2.05f, 0).Mirror();
    model.Ellipsoid({0.4f, 0.2f, 0.2f}, Clay, 6).Turn(0, -20, -25).At(0.72f, 0.9f, 0.12f).Mirror();
    model.Rod({0.3f, 0.25f, 0.1f}, {0.58f, 0.25f, 0.72f}, 0.26f, Brown, 7).Mirror();
    // Each half of the bow runs from a wide end to a tip 0.04 past the middle, so that the
    // mirrored halves overlap and leave no gap.
    model.Spike({0.4f, 1.1f, 0.44f}, {-0.04f, 1.1f, 0.46f}, 0.22f, Blue).Mirror();
    return model;
}

Model Suitcase() {
    Model model;
    model.Box({2.2f, 1.5f, 0.7f}, Blue, 0.15f);
    // The strap runs from -0.03 to 1.53 round a case that runs from 0 to 1.5, and so shows above
    // and below as well as on both faces.
    model.Box({0.2f, 1.56f, 0.76f}, WoodDark, 0.05f).At(0.7f, -0.03f, 0).Mirror();
    model.Box({0.28f, 0.24f, 0.82f}, Gold).At(0.7f, 1, 0).Mirror();
    AddHoop(model, 0.34f, 0.09f, WoodDark).At(0, 1.5f, 0);
    // The rod goes right through the case, from z -0.37 to 0.37 against faces at 0.35, so one
    // shape gives a round sticker on both sides.
    model.Rod({-0.22f, 0.95f, -0.37f}, {-0.22f, 0.95f, 0.37f}, 0.26f, Yellow, 8);
    model.Box({0.5f, 0.32f, 0.74f}, Coral).Turn(0, 0, 15).At(0.2f, 0.3f, 0);
    return model;
}

Model Watch() {
    Model model;
    // The watch is built lying on its back with the dial up, then stood upright as a group. The
    // turn takes -z to up, so the hands, which point to -z, point upwards in the end. The height
    // of 0.92 equals the widest radius of the case and rests its rim on y = 0.
    model
        .Group([&] {
            const auto painter = [](int band, int) { return band == 3 ? White : Gold; };
            model.Lathe({{0.7f, -0.22f}, {0.92f, 0}, {0.85f, 0.2f}, {0.72f, 0.2f}, {0, 0.2f}}, painter, 14);
            model.Disc(0.06f, Slate, 4).At(0, 0.21f, 0.58f).Around(12);
            model.Rod({0, 0.22f, 0}, {0.3f, 0.22f, -0.2f}, 0.06f, Ink, 4);
            model.Rod({0, 0.22f, 0}, {-0.36f, 0.22f, -0.36f}, 0.05f, Red, 4);
        })
        .Turn(90, 0, 0)
        .At(0, 0.92f, 0);
    model.Cylinder(0.17f, 0.25f, GoldDark, 6).At(0, 1.78f, 0);
    AddHoop(model, 0.24f, 0.06f, Gold).At(0, 2.15f, 0);
    return model;
}

Model RacingBalanceCar() {
    Model model = BalanceCar(Charcoal, Red);
    // The outline's x becomes -z in the quarter turn, so the fin sweeps back from z 0.2 to -1.0
    // while it rises 0.8.
    model.Extrude({{0, 0}, {0.9f, 0}, {1.2f, 0.8f}}, 0.1f, Gold).Turn(0, 90, 0).At(0.92f, 1.05f, 0.2f).Mirror();
    return model;
}

/// `lean` tips the find back towards the camera, in degrees.
Model OnShow(const Model& find, float lean) {
    constexpr float kHoverHeight = 0.55f;
    Model model;
    // The joint has the same height as the find's foot below. Change the two together, or the find
    // will swing about a point away from its foot.
    model.Joint("Find", "", {0, kHoverHeight, 0});
    model.Joint("Sparkles", "", {0, 0, 0});
    // Finds are modelled facing +z, and the half turn brings them round to the camera at -z.
    model.Add(find).Turn(-lean, 180, 0).At(0, kHoverHeight, 0).On("Find");
    // The thickness is the difference of the two shared constants, 0.13, so the drawn outer edge
    // agrees with kFindRingRim.
    model.Torus(kFindRingRadius, kFindRingRim - kFindRingRadius, Gold, 20, 4).At(0, 0.1f, 0);
    model.Ellipsoid({0.13f, 0.28f, 0.13f}, Lemon, 4).At(kFindRingRadius, 0.7f, 0).Around(3).On("Sparkles");
    return model;
}

// Whole multiples of the phase let the loop close without a jump: the sparkles end at 360 degrees,
// which looks the same as 0. Their joint is at the origin, so this turn carries them round the
// ring.
void Beckon(float phase, Pose& pose) {
    pose["Find"] = {.offset = {0, 0.18f * Wave(2 * phase), 0}, .rotation = {0, 32 * Wave(phase), 0}};
    pose["Sparkles"].rotation.y = 360 * phase;
}

// All the finds share one motion key and one looping state, so OnShow has to give every model the
// joints that Beckon names. The recipe runs inside the lambda, and [=] copies it, so nothing
// refers back to this call's arguments.
void AddDropProp(const std::string& key, const ModelRecipe& find, float lean) {
    const auto define = [](AnimatorController& controller) {
        controller.State("Beckon", {.seconds = 3.6f, .pose = Beckon});
    };
    AddAnimatedTemplate(key, [=] { return OnShow(find(), lean); }, {"Motion/DropProp", define});
}

} // namespace

void RegisterDropProps() {
    // Lost things are tipped back by this much; the vehicles pass 0 and stay level above their
    // ring.
    constexpr float kLean = 20;
    AddDropProp("Props/Lost/Wallet", Wallet, kLean);
    AddDropProp("Props/Lost/Camera", PocketCamera, kLean);
    AddDropProp("Props/Lost/Handbag", Handbag, kLean);
    AddDropProp("Props/Lost/Teddy", Teddy, kLean);
    AddDropProp("Props/Lost/Suitcase", Suitcase, kLean);
    AddDropProp("Props/Lost/Watch", Watch, kLean);
    AddDropProp("Props/Vehicle/BalanceCar", HireCar, 0);
    AddDropProp("Props/Vehicle/RacingBalanceCar", RacingBalanceCar, 0);
}

} // namespace Content::Figures
