// The giants.
#include "content/dinos/models/Species.h"
#include "content/dinos/models/anatomy/Limbs.h"
#include "content/dinos/models/anatomy/Ornaments.h"

namespace Content::Dinos {

using namespace Palette;

namespace {

// The heads of all three giants stop before the mouth setting, so mouth and the fields after it
// keep their defaults. The neck here reaches further forward than up, 3.9 against 2.5.
Model Diplodocus() {
    Animal dino({.coat = {Sky, White, Blue, Markings::Stripes},
                 .torso = {2.7f, {1.6f, 1.6f}, 2.8f, 2.6f, 0.85f, 0.15f},
                 .neck = {.forward = 3.9f, .up = 2.5f, .baseRadius = 0.98f, .topRadius = 0.44f, .bow = 0.4f},
                 .tail = {.length = 5.2f, .radius = 1.05f, .lift = 1.3f, .sag = 0.7f},
                 .head = {1.45f, {0.74f, 0.68f}, {0.6f, 0.42f}, 0.36f}});
    AddFourLegs(dino, 0.66f, 0.58f);
    // Two ridges with a gap at the hips, from -0.08 to 0.1: six plates of 0.45 on the tail, then
    // five of 0.62 along the back and just onto the neck.
    AddRidge(dino, {.from = -0.7f, .to = -0.08f, .count = 6, .endScale = 0.7f}, 0.45f, Yellow);
    AddRidge(dino, {.from = 0.1f, .to = 1.1f, .count = 5, .endScale = 0.8f}, 0.62f, Yellow);
    return dino.model;
}

Model Amargasaurus() {
    Animal dino({.coat = {Lemon, White, Brick, Markings::Stripes},
                 .torso = {2.3f, {1.15f, 1.2f}, 2.15f, 2.05f},
                 .neck = {.forward = 3, .up = 1.7f, .baseRadius = 0.68f, .topRadius = 0.36f, .bow = 0.2f},
                 .tail = {.length = 4, .radius = 0.75f, .lift = 0.1f, .sag = 0.4f},
                 .head = {1.1f, {0.56f, 0.54f}, {0.42f, 0.32f}, 0.28f}});
    AddFourLegs(dino, 0.48f, 0.42f);
    // From 1.1 to 1.85 the spines stand on the neck alone; the around value sets them off its
    // midline, and they shrink to 0.65 towards the head.
    dino.Along({.from = 1.1f, .to = 1.85f, .count = 5, .around = 17, .endScale = 0.65f}, [&] {
        // Three rings make two bands. The first starts at -0.1, sunk into the neck so that no gap
        // shows at the root, and is red; the second is white and closes to a point, as its last
        // ring has size 0. The rings drift back by 0.5 as they rise.
        dino.model.Loft(
            {{{0, -0.1f, 0}, Vec2(0.14f, 0.34f)}, {{0, 1.15f, -0.2f}, Vec2(0.08f, 0.17f)}, {{0, 1.9f, -0.5f}, Vec2(0)}},
            [](int band, int) { return band == 0 ? Red : White; }, 3);
    });
    // The sail ends at 0.95, before the first neck spine at 1.1, so the two do not run into each
    // other.
    AddSail(dino,
            {.from = -0.25f, .to = 0.95f, .panels = 6, .height = 0.6f, .color = Red, .rib = RedDark, .rim = Coral});
    return dino.model;
}

// The chest is 0.7 above the hips, so the back slopes upwards. A chest at 3.1 and a neck that
// rises 4.3 bring the head to about 7.4, against 5.1 for the diplodocus.
Model Brachiosaurus() {
    Animal dino({.coat = {Teal, Lemon, Mint, Markings::Spots},
                 .torso = {2.6f, {1.4f, 1.45f}, 2.4f, 3.1f, 0.88f},
                 .neck = {.forward = 2.1f, .up = 4.3f, .baseRadius = 0.9f, .topRadius = 0.42f, .bow = 0.5f},
                 .tail = {.length = 4.6f, .radius = 0.9f, .lift = -0.6f, .sag = 0.6f},
                 .head = {1.3f, {0.64f, 0.6f}, {0.52f, 0.36f}, 0.3f}});
    AddFourLegs(dino, 0.56f, 0.52f);
    dino.OnHead([&] { dino.model.Ellipsoid({0.3f, 0.45f, 0.5f}, Coral, 6).At(0, 0.5f, 0.25f); });
    return dino.model;
}

} // namespace

// Only this row departs from the named lengths; a change to Length::kHuge still carries through to
// it at nine tenths.
std::vector<Species> LongNeckedSpecies() {
    // A brachiosaur carries its length upward, and at the full size would look over the top of the screen.
    constexpr float kBrachiosaurusLength = 0.9f * Length::kHuge;
    return {{"diplodocus", Gait::FourLegs, Length::kHuge, Diplodocus},
            {"amargasaurus", Gait::FourLegs, Length::kLarge, Amargasaurus},
            {"brachiosaurus", Gait::FourLegs, kBrachiosaurusLength, Brachiosaurus}};
}

} // namespace Content::Dinos
