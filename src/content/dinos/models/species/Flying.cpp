// Pterosaurs. They are modelled in the air, wings spread.
#include "content/dinos/models/Species.h"
#include "content/dinos/models/anatomy/Limbs.h"
#include "content/dinos/models/anatomy/Ornaments.h"

namespace Content::Dinos {

using namespace Palette;

namespace {

// Trunk, neck, tail and head come from the nested settings; wings and crest are then added to the
// same dino.model, which is copied out at the end. Values without names fill fields by position,
// so two swapped numbers still compile and quietly reshape the animal.
Model Pteranodon() {
    Animal dino({.coat = {Coral, Cream, RedDark, Markings::Saddle},
                 .torso = {1.3f, {0.5f, 0.5f}, 2, 2.25f, 0.9f},
                 .neck = {.forward = 0.8f, .up = 0.6f, .baseRadius = 0.32f, .topRadius = 0.26f},
                 .tail = {.length = 0.8f, .radius = 0.25f},
                 .head = {2.1f, {0.48f, 0.48f}, {0.27f, 0.25f}, 0.27f, Mouth::Spear, Yellow, 10}});
    AddWings(dino, {.span = 3.6f, .chord = 1.7f, .membrane = Amber, .tip = Red});
    // The crest rises 0.75 and runs 1.8 back. It lies at x = 0, so scaling x by 0.6 thins it, 0.34
    // to about 0.2, without shifting it sideways.
    dino.OnHead([&] { Horn(dino.model, {0, 0.2f, 0}, {0, 0.95f, -1.8f}, 0.34f, Red, {0, 0.1f, 0}).Scale(0.6f, 1, 1); });
    return dino.model;
}

Model Dimorphodon() {
    Animal dino({.coat = {Charcoal, White, Ink, Markings::Stripes},
                 .torso = {1.1f, {0.5f, 0.5f}, 2, 2.2f, 0.9f},
                 .neck = {.forward = 0.6f, .up = 0.4f, .baseRadius = 0.36f, .topRadius = 0.34f},
                 .tail = {.length = 2.3f, .radius = 0.18f, .lift = 0.4f},
                 .head = {1.4f, {0.62f, 0.64f}, {0.42f, 0.58f}, 0.33f, Mouth::Beak, Orange}});
    AddWings(dino, {.span = 2.6f, .chord = 1.5f, .membrane = Pink, .tip = Yellow});
    // The order of the turns matters: the blade is first faced sideways, then tipped back 75
    // degrees, 15 short of level. Swapped, they would leave it at another angle.
    dino.OnSpine(-0.95f, [&] { Blade(dino.model, 0.85f, 0.7f, Orange, Yellow).Turn(0, 90, 0).Turn(-75, 0, 0); });
    return dino.model;
}

Model Quetzalcoatlus() {
    Animal dino({.coat = {White, Ice, Sky, Markings::Saddle},
                 .torso = {1.4f, {0.52f, 0.52f}, 1.6f, 1.85f, 0.9f},
                 .neck = {.forward = 1.9f, .up = 1.4f, .baseRadius = 0.34f, .topRadius = 0.24f, .bow = 0.3f},
                 .tail = {.length = 0.7f, .radius = 0.25f},
                 .head = {2.6f, {0.46f, 0.48f}, {0.28f, 0.3f}, 0.25f, Mouth::Spear, Orange, 14}});
    AddWings(dino, {.span = 4.4f, .chord = 2, .membrane = RedDark, .tip = Gold});
    dino.OnHead([&] {
        // Points go round the outline in order, forward first and up second; the peak of 1.15
        // stands right over the head's own point.
        Fin(dino.model, {{0.9f, 0.1f}, {0.55f, 0.85f}, {0, 1.15f}, {-0.5f, 0.95f}, {-0.35f, 0.2f}}, 0.14f, Rose);
    });
    return dino.model;
}

// Hips at height 0 and chest at 0.2, where the other flyers here have at least 1.6 and 1.85: the
// body lies about the model's origin, so whoever places it must supply the height.
Model Tapejara() {
    Animal dino({.coat = {Teal, Cream, TealDark, Markings::Saddle},
                 .torso = {1.3f, {0.5f, 0.5f}, 0, 0.2f, 0.9f},
                 .neck = {.forward = 0.9f, .up = 0.5f, .baseRadius = 0.32f, .topRadius = 0.26f},
                 .tail = {.length = 0.9f, .radius = 0.25f},
                 .head = {1.6f, {0.46f, 0.46f}, {0.28f, 0.3f}, 0.26f, Mouth::Spear, Amber, 10}});
    AddWings(dino, {.span = 3.8f, .chord = 1.7f, .membrane = Yellow, .tip = Red});
    dino.OnHead(
        [&] { Fin(dino.model, {{0.9f, 0.1f}, {0.5f, 1}, {-0.4f, 1.6f}, {-0.45f, 0.8f}, {-1, 0.3f}}, 0.14f, Red); });
    return dino.model;
}

} // namespace

// Kept out of FlyingSpecies, so code that walks that list does not meet it.
Species WildPterosaur() {
    return {"wild_pterosaur", Gait::Wings, Length::kSmall, Tapejara};
}

// Each row names its model function without calling it, so making the list builds no model.
std::vector<Species> FlyingSpecies() {
    return {{"pteranodon", Gait::Wings, Length::kSmall, Pteranodon},
            {"dimorphodon", Gait::Wings, Length::kTiny, Dimorphodon},
            {"quetzalcoatlus", Gait::Wings, Length::kLarge, Quetzalcoatlus}};
}

} // namespace Content::Dinos
