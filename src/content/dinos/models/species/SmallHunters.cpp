// Light, quick meat eaters.
#include "content/dinos/models/Species.h"
#include "content/dinos/models/anatomy/Limbs.h"
#include "content/dinos/models/anatomy/Ornaments.h"

namespace Content::Dinos {

using namespace Palette;

namespace {

// The order counts: the legs go on before the pivot of the right foot is read, because the big
// claw is placed from it.
Model Velociraptor() {
    Animal dino({.coat = {Coral, Cream, Navy, Markings::Stripes},
                 .torso = {1.4f, {0.76f, 0.74f}, 1.9f, 1.95f},
                 .neck = {.forward = 0.85f, .up = 0.95f, .baseRadius = 0.42f, .topRadius = 0.32f, .bow = 0.3f},
                 .tail = {.length = 2.3f, .radius = 0.5f, .lift = 0.55f},
                 .head = {1.45f, {0.52f, 0.5f}, {0.32f, 0.27f}, 0.27f, Mouth::Teeth}});
    Model& model = dino.model;
    AddTwoLegs(dino, 0.43f, 0.17f);
    AddArms(dino, {.length = 1.1f, .radius = 0.11f, .claw = 0.35f});
    AddArmFeathers(dino, 3, 0.8f, Blue, Ice);
    const Vec3 foot = model.PivotOf("FootR");
    // Both ends are offsets from the foot's pivot, so the claw follows when the legs change size.
    // It curves up by 0.4 and forward by 0.5, belongs to the foot rather than the body, and is
    // mirrored for the left one.
    Horn(model, foot + Vec3(-0.15f, 0.05f, 0.1f), foot + Vec3(-0.15f, 0.45f, 0.6f), 0.1f, White, {0, 0.15f, -0.1f})
        .On("FootR")
        .Mirror();
    // The plume is tipped back 55 degrees about its own root and only then moved to the top of the
    // head. Moved first, it could swing round the head's origin instead.
    dino.OnHead([&] { Plume(model, 3, 50, 0.85f, Blue, Ice).Turn(-55, 0, 0).At(0, 0.35f, -0.15f); });
    AddTailFan(dino, 5, 1.15f, 72, Blue, Ice);
    return dino.model;
}

// No ornaments: the look comes from the banded coat, the steep neck, up 1.25 for 0.6 forward, and
// a tail lifted by 1.3.
Model Compsognathus() {
    Animal dino({.coat = {Yellow, White, Red, Markings::Bands},
                 .torso = {1.05f, {0.68f, 0.68f}, 1.65f, 1.85f},
                 .neck = {.forward = 0.6f, .up = 1.25f, .baseRadius = 0.34f, .topRadius = 0.25f, .bow = 0.35f},
                 .tail = {.length = 2.3f, .radius = 0.44f, .lift = 1.3f, .sag = 0.3f},
                 .head = {1.1f, {0.58f, 0.56f}, {0.28f, 0.24f}, 0.34f}});
    AddTwoLegs(dino, 0.4f, 0.15f);
    AddArms(dino, {.length = 0.7f, .radius = 0.08f, .claw = 0.16f});
    return dino.model;
}

Model Dilophosaurus() {
    Animal dino({.coat = {White, Lemon, Teal, Markings::Spots},
                 .torso = {1.7f, {0.86f, 0.88f}, 2.15f, 2.35f},
                 .neck = {.forward = 1, .up = 1.25f, .baseRadius = 0.48f, .topRadius = 0.36f, .bow = 0.3f},
                 .tail = {.length = 3.1f, .radius = 0.6f, .lift = 0.4f, .sag = 0.25f},
                 .head = {1.55f, {0.56f, 0.54f}, {0.38f, 0.32f}, 0.27f, Mouth::Teeth}});
    Model& model = dino.model;
    AddTwoLegs(dino, 0.5f, 0.2f);
    AddArms(dino, {.length = 1.1f, .radius = 0.12f, .claw = 0.28f, .fingers = 3});
    dino.OnHead([&] {
        // The crest leans 17 degrees outwards before it is set beside the midline, so its top,
        // 1.12 up, ends about 0.33 further out than its base. The mirrored twin leans the other
        // way, and the two form a V. The point at {-0.15, 0.55} cuts a notch in the rear edge.
        Fin(model,
            {{1.25f, 0}, {1.1f, 0.55f}, {0.7f, 0.98f}, {0.15f, 1.12f}, {-0.35f, 0.9f}, {-0.15f, 0.55f}, {-0.3f, 0.2f}},
            0.1f, Red)
            .Turn(0, 0, -17)
            .At(0.1f, 0.15f, 0)
            .Mirror();
        // Three turns in a fixed order: the plume is faced round, rolled by 100 degrees so that it
        // points sideways and 10 below level, then swept back by 25. Mirror comes last, so the
        // twin takes over the whole pose.
        Plume(model, 4, 105, 1.15f, Yellow, Red)
            .Turn(0, 90, 0)
            .Turn(0, 0, -100)
            .Turn(0, 25, 0)
            .At(0.2f, -0.1f, -0.35f)
            .Mirror();
    });
    return dino.model;
}

} // namespace

// All three are Gait::TwoLegs, to match the AddTwoLegs call in each function; the arms have no say
// in the gait.
std::vector<Species> SmallHunterSpecies() {
    return {{"velociraptor", Gait::TwoLegs, Length::kSmall, Velociraptor},
            {"compsognathus", Gait::TwoLegs, Length::kTiny, Compsognathus},
            {"dilophosaurus", Gait::TwoLegs, Length::kMedium, Dilophosaurus}};
}

} // namespace Content::Dinos
