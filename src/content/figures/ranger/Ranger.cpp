// The player: the only human in the park, and the only one under a wide orange hat, which is what the far camera sees.
#include "content/figures/ranger/RangerModels.h"

namespace Content::Figures {

using namespace Palette;

namespace {

// The centre of the head, and also the pivot of the "Eyes" joint. The eyes lie level with it, so
// squashing that joint in y closes them in place.
constexpr Vec3 kHead{0, 2.42f, 0};
constexpr Color kSkin = Peach;
constexpr Color kHair = Color::Hex(0x8A3F24);
constexpr Color kHat = Color::Hex(0xFF6A1F);
constexpr Color kShirt = Teal;
constexpr Color kShorts = Navy;
/// A head above the crowd.
constexpr float kStature = 1.12f;

// The leg is split at the knee, 0.62 up. The shin reaches up to 0.72 inside the shorts, and this
// overlap hides the joint when the knee bends.
void AddLegs(Model& model) {
    model.Lathe({{0.26f, 0.62f}, {0.24f, 1.05f}}, kShorts).At(0.25f, 0, 0).On("LegR").Mirror();
    model
        .Group([&] {
            // Band 0 is the sock, band 1 its red top and the last band bare skin.
            const auto painter = [](int band, int) { return band == 0 ? White : band == 1 ? Red : kSkin; };
            model.Lathe({{0.17f, 0.25f}, {0.17f, 0.42f}, {0.165f, 0.48f}, {0.15f, 0.72f}}, painter);
            model.Box({0.4f, 0.26f, 0.6f}, Brown, 0.11f).At(0, 0.04f, 0.09f);
            model.Box({0.42f, 0.08f, 0.62f}, Mud, 0.03f).At(0, 0, 0.09f);
        })
        .At(0.25f, 0, 0)
        .On("ShinR")
        .Mirror();
}

// The sleeve ends at 1.36 and the forearm starts at 1.42, on either side of the elbow at 1.38, so
// no gap opens as it bends.
void AddArms(Model& model) {
    model.Tube({{0.36f, 1.72f, 0}, {0.54f, 1.62f, 0}, {0.64f, 1.36f, 0}}, 0.16f, 0.19f, kShirt, 8).On("ArmR").Mirror();
    model
        .Group([&] {
            model.Rod({0.63f, 1.42f, 0}, {0.7f, 1.08f, 0}, 0.115f, kSkin, 6);
            model.Ball(0.17f, kSkin, 6).At(0.71f, 1.02f, 0);
        })
        .On("ForearmR")
        .Mirror();
}

void AddTorso(Model& model) {
    const auto painter = [](int band, int) { return band == 0 ? kShorts : band == 1 ? WoodDark : kShirt; };
    // The scale flattens the body from front to back: the belt's radius of 0.52 becomes about 0.42
    // in z, which is why the buckle sits at 0.4.
    model.Lathe({{0.48f, 0.85f}, {0.52f, 1.02f}, {0.52f, 1.15f}, {0.5f, 1.55f}, {0.3f, 1.85f}}, painter, 10)
        .Scale(1, 1, 0.8f);
    model.Box({0.2f, 0.17f, 0.06f}, Gold).At(0, 1, 0.4f);
    model.Box({0.2f, 0.18f, 0.06f}, Mint).Turn(0, 24, 0).At(0.25f, 1.27f, 0.33f).Mirror();
    model.Torus(0.3f, 0.12f, Yellow, 8, 4).At(0, 1.82f, 0);
    model.Extrude({{-0.27f, 0}, {0.27f, 0}, {0, -0.4f}}, 0.08f, Yellow).Turn(-16, 0, 0).At(0, 1.8f, 0.35f);
}

void AddRucksack(Model& model) {
    // The front of the bag is at z -0.33, inside the flattened back, so it does not float behind
    // the body.
    model.Box({0.8f, 0.78f, 0.46f}, Yellow, 0.13f).At(0, 0.98f, -0.56f);
    model.Box({0.5f, 0.34f, 0.16f}, Amber, 0.06f).At(0, 1.08f, -0.82f);
    model.Rod({-0.52f, 1.82f, -0.62f}, {0.52f, 1.82f, -0.62f}, 0.17f, Red, 8);
    // The straps are thicker than the bedroll, 0.19 against 0.17, and so show round its surface.
    model.Rod({0.24f, 1.82f, -0.62f}, {0.33f, 1.82f, -0.62f}, 0.19f, Cream, 8).Mirror();
}

void AddHat(Model& model) {
    // Band 3, between the brim and the crown, is the white ribbon.
    const auto painter = [](int band, int) { return band == 3 ? White : kHat; };
    model.Lathe({{0.55f, 0}, {1.0f, 0.02f}, {1.0f, 0.08f}, {0.6f, 0.1f}, {0.57f, 0.28f}, {0.47f, 0.58f}, {0, 0.68f}},
                painter, 12);
    model.Rod({0, 0.3f, 0.5f}, {0, 0.33f, 0.62f}, 0.15f, Gold, 6);
    model.Ellipsoid({0.05f, 0.42f, 0.16f}, Leaf, 6).Turn(-28, 0, -14).At(0.62f, 0.52f, -0.15f);
}

// The hair is set 0.13 behind the centre of the head. Its front reaches z 0.47 while the face
// reaches 0.63, so it frames the face without covering it. The braids need the "Braid" joints,
// which Ranger adds beyond the shared skeleton.
void AddHair(Model& model) {
    model.Dome({0.52f, 0.3f, 0.5f}, kHair).At(kHead + Vec3(0, 0.36f, -0.04f)).On("Head");
    model.Ellipsoid({0.72f, 0.54f, 0.6f}, kHair, 10).At(kHead + Vec3(0, -0.02f, -0.13f)).On("Head");
    // Both ears belong to the one head joint, so the pair is mirrored before On; the braids name
    // the right-hand joint first and are mirrored after it.
    model.Ball(0.13f, kSkin, 6).At(kHead + Vec3(0.66f, -0.06f, 0.08f)).Mirror().On("Head");
    model.Ellipsoid({0.2f, 0.26f, 0.2f}, kHair, 6).Turn(0, 0, 40).At(0.76f, 2.06f, -0.24f).On("BraidR").Mirror();
    model.Ball(0.12f, Yellow, 5).At(0.62f, 2.24f, -0.22f).On("BraidR").Mirror();
}

} // namespace

// Positions are given in the space of the whole standing model, not from the parent: the head is
// at 1.85 though its parent, the chest, is at 1. Parents are made before their children. The poses
// find joints by these names, so a renamed joint must be renamed there too.
void AddRangerSkeleton(Model& model) {
    model.Joint("Body", "", {0, 1, 0});
    model.Joint("Chest", "Body", {0, 1, 0});
    model.Joint("Head", "Chest", {0, 1.85f, 0});
    model.Joint("Eyes", "Head", kHead);
    model.JointPair("Leg", "Body", {0.25f, 0.98f, 0});
    model.JointPair("Shin", "Leg", {0.25f, 0.62f, 0});
    model.JointPair("Arm", "Chest", {0.48f, 1.66f, 0});
    model.JointPair("Forearm", "Arm", {0.63f, 1.38f, 0});
}

void AddRangerFace(Model& model) {
    model
        .Group([&] {
            model.Ellipsoid({0.68f, 0.62f, 0.63f}, kSkin, 14);
            model.Ball(0.07f, Shade(kSkin, 0.92f), 5).At(0, -0.12f, 0.61f);
            model.Ellipsoid({0.11f, 0.07f, 0.03f}, Coral, 6).Turn(15, 40, 0).At(0.41f, -0.17f, 0.455f).Mirror();
            model.Extrude({{-0.14f, 0}, {0.14f, 0}, {0.08f, -0.09f}, {-0.08f, -0.09f}}, 0.06f, RedDark)
                .Turn(26, 0, 0)
                .At(0, -0.24f, 0.55f);
            // The two locks of the fringe differ in size and tilt to make a side parting. Being
            // part of the face, they also show in a costume.
            model.Ellipsoid({0.36f, 0.15f, 0.17f}, kHair).Turn(-20, -14, 16).At(-0.17f, 0.35f, 0.43f);
            model.Ellipsoid({0.25f, 0.13f, 0.15f}, kHair).Turn(-20, 32, -28).At(0.33f, 0.33f, 0.39f);
        })
        .At(kHead)
        .On("Head");
    // The eyes stay out of the group above because they hang from their own joint, which lets a
    // pose narrow them without squashing the face.
    model.Ellipsoid({0.09f, 0.135f, 0.05f}, Ink).Turn(0, 22, 0).At(kHead + Vec3(0.25f, 0, 0.565f)).Mirror().On("Eyes");
    model.Ball(0.036f, White, 4).At(kHead + Vec3(0.25f, 0.055f, 0.61f)).Mirror().On("Eyes");
}

Model Ranger() {
    Model model;
    AddRangerSkeleton(model);
    model.JointPair("Braid", "Head", {0.58f, 2.28f, -0.2f});
    model.Joint("Hat", "Head", {0, 2.8f, 0});
    // The two grips carry no shape. They are places for tools, which RegisterRanger looks up by
    // name.
    model.Joint("ShovelGrip", "Chest", {0, 1.3f, 0.72f});
    model.Joint("PailGrip", "Chest", {0, 1.3f, 0.95f});
    AddLegs(model);
    AddArms(model);
    model.Group([&] { AddTorso(model); }).On("Chest");
    model.Group([&] { AddRucksack(model); }).On("Chest");
    AddRangerFace(model);
    AddHair(model);
    // Pushed back, so that the face shows from above.
    model.Group([&] { AddHat(model); }).Turn(-22, 0, 0).At(0, 2.74f, -0.14f).On("Hat");
    // Last, so that all the parts grow together and the measures above can stay in unscaled units.
    model.Resize(kStature);
    return model;
}

} // namespace Content::Figures
