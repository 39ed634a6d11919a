// The big meat eaters.
#include "content/dinos/models/Species.h"
#include "content/dinos/models/anatomy/Limbs.h"
#include "content/dinos/models/anatomy/Ornaments.h"

namespace Content::Dinos {

using namespace Palette;

namespace {

// The arms are the shortest of the three hunters here, 0.5 against 0.85 and 1.4, and their claws
// are shortened to 0.12 to suit.
Model Carnotaurus() {
    Animal dino({.coat = {Lime, Cream, LeafDark, Markings::Stripes},
                 .torso = {1.7f, {0.88f, 0.98f}, 2.4f, 2.65f, 0.85f},
                 .neck = {.forward = 1, .up = 0.9f, .baseRadius = 0.68f, .topRadius = 0.58f},
                 .tail = {.length = 3.5f, .radius = 0.72f, .lift = 0.3f, .sag = 0.1f},
                 .head = {1.35f, {0.75f, 0.78f}, {0.58f, 0.52f}, 0.3f, Mouth::Teeth}});
    // This must stay a reference. Parts added to a copy would be lost, since the function returns
    // dino.model.
    Model& model = dino.model;
    AddTwoLegs(dino, 0.6f, 0.24f);
    AddArms(dino, {.length = 0.5f, .radius = 0.1f, .claw = 0.12f});
    dino.OnHead(
        [&] { Horn(model, {0.35f, 0.55f, 0.1f}, {1.05f, 1.4f, 0.25f}, 0.26f, Red, {0.18f, -0.1f, 0}).Mirror(); });
    // The cones run from the tail, below 0, over the trunk and onto the neck, above 1. The around
    // value sets them off the midline, and they shrink towards 0.7 of their size.
    dino.Along({.from = -0.35f, .to = 1.3f, .count = 7, .around = 24, .endScale = 0.7f},
               [&] { model.Cone(0.16f, 0.26f, Red, 4); });
    return dino.model;
}

Model Spinosaurus() {
    Animal dino({.coat = {Earth, Sand, Mud, Markings::Stripes},
                 .torso = {2.4f, {0.92f, 1}, 2, 2.25f},
                 .neck = {.forward = 1.35f, .up = 1, .baseRadius = 0.62f, .topRadius = 0.45f, .bow = 0.2f},
                 .tail = {.length = 4.2f, .radius = 0.75f, .lift = -0.1f, .sag = 0.3f},
                 .head = {2.2f, {0.58f, 0.56f}, {0.35f, 0.29f}, 0.26f, Mouth::Teeth, Bone, 8}});
    AddTwoLegs(dino, 0.6f, 0.26f);
    AddArms(dino, {.length = 1.4f, .radius = 0.17f, .claw = 0.45f, .fingers = 3});
    // Two sails share their colours but not their height. The tall one ends at -0.22 and the low
    // one begins at -0.35, which leaves a gap of 0.13 behind the hips; moving either end closes or
    // widens it.
    AddSail(dino,
            {.from = -0.22f, .to = 1.15f, .panels = 10, .height = 1.9f, .color = Orange, .rib = Red, .rim = Yellow});
    AddSail(dino,
            {.from = -0.98f, .to = -0.35f, .panels = 6, .height = 0.55f, .color = Orange, .rib = Red, .rim = Yellow});
    // Three points make a plain triangle over the snout, with its peak 0.65 forward and 0.75 up.
    dino.OnHead([&] { Fin(dino.model, {{1, 0.1f}, {0.65f, 0.75f}, {0.3f, 0.4f}}, 0.12f, Red); });
    return dino.model;
}

Model Tyrannosaurus() {
    Animal dino({.coat = {Red, Peach, RedDark, Markings::Stripes},
                 .torso = {1.7f, {1.1f, 1.2f}, 2.5f, 3, 0.85f},
                 .neck = {.forward = 0.95f, .up = 1.15f, .baseRadius = 0.85f, .topRadius = 0.72f},
                 .tail = {.length = 3.9f, .radius = 0.92f, .lift = 0, .sag = 0.35f},
                 .head = {2.15f, {0.95f, 0.92f}, {0.76f, 0.66f}, 0.34f, Mouth::Teeth, Bone, 2}});
    AddTwoLegs(dino, 0.78f, 0.33f);
    AddArms(dino, {.length = 0.85f, .radius = 0.14f});
    // The ridge is split at the hips, with nothing between -0.1 and 0.15, so that the tail can
    // have lower plates, 0.3, than the back and neck, 0.38.
    AddRidge(dino, {.from = -0.75f, .to = -0.1f, .count = 5, .endScale = 0.75f}, 0.3f, Amber);
    AddRidge(dino, {.from = 0.15f, .to = 1.5f, .count = 5, .endScale = 0.85f}, 0.38f, Amber);
    return dino.model;
}

} // namespace

// The gait has to agree with the limbs that the model function adds: all three here call
// AddTwoLegs.
std::vector<Species> GreatHunterSpecies() {
    return {{"carnotaurus", Gait::TwoLegs, Length::kMedium, Carnotaurus},
            {"spinosaurus", Gait::TwoLegs, Length::kHuge, Spinosaurus},
            {"tyrannosaurus", Gait::TwoLegs, Length::kLarge, Tyrannosaurus}};
}

} // namespace Content::Dinos
