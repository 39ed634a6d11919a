// Plant eaters known by what they wear on their heads, or on their thumbs.
#include "content/dinos/models/Species.h"
#include "content/dinos/models/anatomy/Limbs.h"
#include "content/dinos/models/anatomy/Ornaments.h"

namespace Content::Dinos {

using namespace Palette;

namespace {

// The crest is one loft that starts thin at z 0.85, climbs over the head and ends behind it at z
// -2.25. It is added inside OnHead, so its coordinates are those of the head and not of the whole
// animal.
Model Parasaurolophus() {
    Animal dino({.coat = {Mint, White, TealDark, Markings::Stripes},
                 .torso = {2.2f, {1, 1.2f}, 2.5f, 2.35f, 0.7f, 0.15f},
                 .neck = {.forward = 1.3f, .up = 1.7f, .baseRadius = 0.62f, .topRadius = 0.4f, .bow = 0.4f},
                 .tail = {.length = 3.7f, .radius = 0.85f, .lift = -0.2f, .sag = 0.1f},
                 .head = {1.5f, {0.58f, 0.58f}, {0.38f, 0.34f}, 0.28f, Mouth::Bill, Brick, 12}});
    AddFourLegs(dino, 0.48f, 0.27f);
    dino.OnHead([&] {
        // Band 3 lies between the rings at z -1.4 and -1.65. Those rings are set close together to
        // make a narrow white stripe, so a ring inserted before them would shift the stripe to
        // another place.
        const auto painter = [](int band, int) { return band == 3 ? White : Red; };
        dino.model.Loft({{{0, 0.1f, 0.85f}, Vec2(0.14f)},
                         {{0, 0.62f, 0.05f}, Vec2(0.24f)},
                         {{0, 1.05f, -0.8f}, Vec2(0.24f)},
                         {{0, 1.15f, -1.4f}, Vec2(0.26f)},
                         {{0, 1.12f, -1.65f}, Vec2(0.27f)},
                         {{0, 1, -2.05f}, Vec2(0.26f)},
                         {{0, 0.9f, -2.25f}, Vec2(0.1f)}},
                        painter, 6);
    });
    return dino.model;
}

Model Pachycephalosaurus() {
    Animal dino({.coat = {Magenta, Pink, Plum, Markings::Stripes},
                 .torso = {1.4f, {0.85f, 0.92f}, 2, 2.35f},
                 .neck = {.forward = 0.8f, .up = 0.9f, .baseRadius = 0.55f, .topRadius = 0.45f},
                 .tail = {.length = 2.9f, .radius = 0.65f, .lift = 0.1f, .sag = 0.15f},
                 .head = {1.2f, {0.7f, 0.66f}, {0.42f, 0.38f}, 0.31f, Mouth::Lips, Bone, 14}});
    Model& model = dino.model;
    AddTwoLegs(dino, 0.52f, 0.22f);
    AddArms(dino, {.length = 0.9f, .radius = 0.13f});
    dino.OnHead([&] {
        // The dome and its rim of nine spikes, one every 40 degrees, are grouped so that they tilt
        // as one. The spikes start at 0.6, inside the dome's 0.74, and end outside at 1.05. The
        // turn by -16 raises the rim on the +z side by about 0.2, and only then is the whole moved
        // onto the head.
        model
            .Group([&] {
                model.Dome({0.72f, 0.78f, 0.74f}, Amber, 10);
                model.Spike({0, 0, 0.6f}, {0, 0.2f, 1.05f}, 0.17f, White).Around(9);
            })
            .Turn(-16, 0, 0)
            .At(0, 0.42f, -0.18f);
    });
    return dino.model;
}

Model Iguanodon() {
    Animal dino({.coat = {Navy, Ice, Sky, Markings::Spots},
                 .torso = {1.6f, {1.1f, 1.15f}, 2, 3.05f, 0.78f},
                 .neck = {.forward = 0.75f, .up = 1.35f, .baseRadius = 0.68f, .topRadius = 0.48f},
                 .tail = {.length = 3.4f, .radius = 0.9f, .lift = -0.9f, .sag = 0.55f},
                 .head = {1.5f, {0.68f, 0.66f}, {0.5f, 0.42f}, 0.32f, Mouth::Lips, Bone, 8}});
    AddTwoLegs(dino, 0.68f, 0.33f);
    // AddArms returns where the wrist is, and the thumb spike is rooted there, so it follows any
    // change to the arm's length. It is put on the hand's joint to move with the hand, and
    // mirrored for the other one.
    const Vec3 wrist = AddArms(dino, {.length = 1.7f, .radius = 0.24f, .claw = 0.35f, .fingers = 3});
    dino.model.Spike(wrist, wrist + Vec3(0.1f, 0.95f, 0.1f), 0.22f, Orange, 5).On("HandR").Mirror();
    AddRidge(dino, {.from = -0.75f, .to = 1.7f, .count = 11, .endScale = 0.6f}, 0.28f, Sky);
    return dino.model;
}

Model Corythosaurus() {
    Animal dino({.coat = {Pink, White, Rose, Markings::Spots},
                 .torso = {2, {0.95f, 1.2f}, 2.3f, 2.2f, 0.72f, 0.25f},
                 .neck = {.forward = 1.15f, .up = 1.5f, .baseRadius = 0.6f, .topRadius = 0.4f, .bow = 0.45f},
                 .tail = {.length = 3.3f, .radius = 0.85f, .lift = 0.3f, .sag = 0.25f},
                 .head = {1.45f, {0.6f, 0.6f}, {0.4f, 0.34f}, 0.3f, Mouth::Bill, Yellow, 10}});
    AddFourLegs(dino, 0.46f, 0.27f);
    dino.OnHead([&] {
        // The six points make five bands, coloured the same from either end: yellow in the middle
        // of both faces, then teal, with navy on the rim. That way the crest looks alike from left
        // and right.
        const auto painter = [](int band, int) { return band == 0 || band == 4 ? Yellow : band == 2 ? Navy : Teal; };
        // A lathe turns about the upright axis, so this is a flat disc of radius 0.88 and
        // thickness 0.48 until the turn by 90 stands it on edge. Lifted by 0.85, its lowest point
        // is at -0.03, sunk into the head.
        dino.model
            .Lathe({{0, -0.24f}, {0.5f, -0.2f}, {0.88f, -0.09f}, {0.88f, 0.09f}, {0.5f, 0.2f}, {0, 0.24f}}, painter, 12)
            .Turn(0, 0, 90)
            .At(0, 0.85f, 0.05f);
    });
    AddRidge(dino, {.from = -0.7f, .to = 0.9f, .count = 8, .endScale = 0.6f}, 0.25f, Teal);
    return dino.model;
}

} // namespace

// The gait follows the legs that each builder adds: AddFourLegs for the first and last, AddTwoLegs
// for the two between. Change both together.
std::vector<Species> CrestedSpecies() {
    return {{"parasaurolophus", Gait::FourLegs, Length::kLarge, Parasaurolophus},
            {"pachycephalosaurus", Gait::TwoLegs, Length::kSmall, Pachycephalosaurus},
            {"iguanodon", Gait::TwoLegs, Length::kMedium, Iguanodon},
            {"corythosaurus", Gait::FourLegs, Length::kMedium, Corythosaurus}};
}

} // namespace Content::Dinos
