// The bird-like ones: beaks, plumes and long arms.
#include "content/dinos/models/Species.h"
#include "content/dinos/models/anatomy/Limbs.h"
#include "content/dinos/models/anatomy/Ornaments.h"

namespace Content::Dinos {

using namespace Palette;

namespace {

Model Gallimimus() {
    Animal dino({.coat = {LeafDark, White, Mint, Markings::Saddle},
                 .torso = {1.3f, {0.82f, 0.78f}, 2.6f, 2.75f, 0.75f},
                 .neck = {.forward = 0.95f, .up = 2.1f, .baseRadius = 0.32f, .topRadius = 0.2f, .bow = 0.55f},
                 .tail = {.length = 2.7f, .radius = 0.42f, .lift = 0.2f},
                 .head = {1.05f, {0.44f, 0.43f}, {0.25f, 0.22f}, 0.26f, Mouth::Bill, Yellow}});
    Model& model = dino.model;
    AddTwoLegs(dino, 0.42f, 0.14f);
    AddArms(dino, {.length = 1, .radius = 0.09f});
    AddArmFeathers(dino, 4, 0.95f, Yellow, White);
    // Plume hands back its shape, so it can be tilted at the origin first and then set on top of
    // the head.
    dino.OnHead([&] { Plume(model, 3, 60, 0.5f, Red, Yellow).Turn(-20, 0, 0).At(0, 0.35f, -0.05f); });
    return dino.model;
}

Model Oviraptor() {
    // The torso is given only its first four values; the remaining ones keep their defaults, as
    // does the sag of the tail.
    Animal dino({.coat = {TealDark, Cream, Mint, Markings::Stripes},
                 .torso = {1.1f, {0.8f, 0.82f}, 1.7f, 2},
                 .neck = {.forward = 0.7f, .up = 1.3f, .baseRadius = 0.42f, .topRadius = 0.3f, .bow = 0.3f},
                 .tail = {.length = 1.6f, .radius = 0.5f, .lift = 0.6f},
                 .head = {1, {0.6f, 0.6f}, {0.38f, 0.42f}, 0.32f, Mouth::Beak, Yellow}});
    Model& model = dino.model;
    AddTwoLegs(dino, 0.42f, 0.15f);
    AddArms(dino, {.length = 0.9f, .radius = 0.11f});
    AddArmFeathers(dino, 4, 1.1f, Orange, Yellow);
    // A thin upright crest, 0.15 to each side but 0.62 up and down. With its centre at 0.7, the
    // lower end comes down to about 0.1 and is rooted in the head. It is turned about its own
    // centre before the lift.
    dino.OnHead([&] { model.Ellipsoid({0.15f, 0.62f, 0.48f}, Red, 6).Turn(15, 0, 0).At(0, 0.7f, 0.3f); });
    AddTailFan(dino, 7, 1.6f, 40, Orange, Yellow);
    return dino.model;
}

Model Therizinosaurus() {
    Animal dino({.coat = {Lavender, White, Purple, Markings::Saddle},
                 .torso = {1.4f, {1.25f, 1.25f}, 1.95f, 3, 0.68f},
                 .neck = {.forward = 0.85f, .up = 2.3f, .baseRadius = 0.48f, .topRadius = 0.28f, .bow = 0.3f},
                 .tail = {.length = 2.2f, .radius = 0.75f, .lift = -0.2f, .sag = 0.3f},
                 .head = {1.05f, {0.5f, 0.48f}, {0.3f, 0.28f}, 0.27f, Mouth::Beak, Amber}});
    Model& model = dino.model;
    AddTwoLegs(dino, 0.62f, 0.3f);
    // Claws of 1.3 on arms of 1.6 are what sets this one apart; the other two builders here leave
    // claw and fingers at their defaults.
    AddArms(dino, {.length = 1.6f, .radius = 0.23f, .claw = 1.3f, .fingers = 3, .nail = Amber});
    AddArmFeathers(dino, 3, 1, Plum, Pink);
    // The order of the turns matters. The first swings the blade a quarter about its upright axis,
    // and the second lays it back by 50 degrees, so a point 1 above the root ends 0.64 up and 0.77
    // toward -z. The other way round, the blades would lean sideways.
    dino.Along({.from = -0.3f, .to = 1.1f, .count = 6, .endScale = 0.8f},
               [&] { Blade(model, 0.85f, 0.5f, Plum, Pink).Turn(0, 90, 0).Turn(-50, 0, 0); });
    AddTailFan(dino, 4, 1.2f, 65, Plum, Pink);
    return dino.model;
}

} // namespace

// All three walk on two legs, in step with the AddTwoLegs in their builders.
std::vector<Species> FeatheredSpecies() {
    return {{"gallimimus", Gait::TwoLegs, Length::kSmall, Gallimimus},
            {"oviraptor", Gait::TwoLegs, Length::kTiny, Oviraptor},
            {"therizinosaurus", Gait::TwoLegs, Length::kMedium, Therizinosaurus}};
}

} // namespace Content::Dinos
