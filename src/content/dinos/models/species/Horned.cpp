// Four-legged plant eaters with a beak and a frill.
#include "content/dinos/models/Species.h"
#include "content/dinos/models/anatomy/Limbs.h"
#include "content/dinos/models/anatomy/Ornaments.h"

namespace Content::Dinos {

using namespace Palette;

namespace {

// The hips stand higher than the chest, 1.85 against 1.7, so the trunk slopes down towards the
// heavy head. The other two horned animals slope the same way, by 0.15 and 0.05.
Model Triceratops() {
    Animal dino({.coat = {Orange, Cream, OrangeDark, Markings::Stripes},
                 .torso = {.length = 2.1f, .radius = {1.25f, 1.15f}, .hipHeight = 1.85f, .chestHeight = 1.7f},
                 .neck = {.forward = 1.15f, .up = 0.4f, .baseRadius = 0.8f, .topRadius = 0.65f},
                 .tail = {.length = 2.5f, .radius = 0.72f, .lift = -0.3f, .sag = 0.3f},
                 .head = {1.75f, {0.85f, 0.8f}, {0.58f, 0.52f}, 0.34f, Mouth::Beak, Bone, 10}});
    Model& model = dino.model;
    AddFourLegs(dino, 0.48f, 0.42f);
    // The number of spikes is left out here, so the frill keeps its default count and only their
    // length is set.
    AddFrill(dino, {.radius = {1.65f, 1.5f}, .inner = Yellow, .rays = Teal, .rim = OrangeDark, .spikeLength = 0.2f});
    dino.OnHead([&] {
        // The brow horn starts at x = 0.38 and needs its mirrored twin. It climbs 1.4 and reaches
        // 1.2 forward.
        Horn(model, {0.38f, 0.55f, 0.35f}, {0.62f, 1.75f, 1.55f}, 0.22f, White, {0.03f, -0.1f, 0.1f}).Mirror();
        // The nose horn is on the midline at x = 0, so it is not mirrored: a twin would lie in the
        // same place.
        Horn(model, {0, 0.35f, 1.2f}, {0, 0.98f, 1.45f}, 0.2f, White);
    });
    return dino.model;
}

Model Protoceratops() {
    Animal dino({.coat = {Rose, Cream, Lemon, Markings::Spots},
                 .torso = {.length = 1.6f, .radius = {1.05f, 1}, .hipHeight = 1.5f, .chestHeight = 1.35f},
                 .neck = {.forward = 1, .up = 0.6f, .baseRadius = 0.7f, .topRadius = 0.6f},
                 .tail = {.length = 2.4f, .radius = 0.65f, .lift = 0.5f, .sag = 0.3f},
                 .head = {1.55f, {0.95f, 0.88f}, {0.55f, 0.55f}, 0.43f, Mouth::Beak, Amber, 6}});
    AddFourLegs(dino, 0.4f, 0.32f);
    // Zero spikes gives a smooth rim, so no spike length or colour is set.
    AddFrill(dino, {.radius = {1.5f, 1.3f}, .inner = Lemon, .rays = Amber, .rim = Plum, .spikes = 0});
    // The cheek spike points outwards and a little down and back: x grows from 0.7 to 1.3 while y
    // falls by 0.2.
    dino.OnHead([&] { dino.model.Spike({0.7f, -0.25f, 0}, {1.3f, -0.45f, -0.15f}, 0.25f, Cream).Mirror(); });
    // The blades stay on the tail, from -0.8 to -0.3, and each is tipped back 20 degrees from
    // upright.
    dino.Along({.from = -0.8f, .to = -0.3f, .count = 5, .endScale = 0.6f},
               [&] { Blade(dino.model, 0.7f, 0.3f, Plum, Amber).Turn(-20, 0, 0); });
    return dino.model;
}

Model Styracosaurus() {
    Animal dino({.coat = {Slate, Silver, Charcoal, Markings::Stripes},
                 .torso = {.length = 2.1f, .radius = {1.12f, 1.1f}, .hipHeight = 1.9f, .chestHeight = 1.85f},
                 .neck = {.forward = 1.1f, .up = 0.45f, .baseRadius = 0.75f, .topRadius = 0.6f},
                 .tail = {.length = 2.1f, .radius = 0.62f, .lift = -0.5f, .sag = 0.15f},
                 .head = {1.8f, {0.78f, 0.75f}, {0.52f, 0.52f}, 0.32f, Mouth::Beak, Slate, 10}});
    AddFourLegs(dino, 0.44f, 0.38f);
    // The spikes are the main feature here: eight of them, each 1.25 long, as much as the frill's
    // own radius of 1.25 by 1.3. Changing the frill's size without the spikes alters that balance.
    AddFrill(dino, {.radius = {1.25f, 1.3f},
                    .inner = Yellow,
                    .rays = Red,
                    .rim = RedDark,
                    .spikes = 8,
                    .spikeLength = 1.25f,
                    .spike = Orange});
    // A single horn on the midline: it rises 1.7, from 0.3 to 2, but leans only 0.3 forward.
    dino.OnHead([&] { Horn(dino.model, {0, 0.3f, 1.1f}, {0, 2, 1.4f}, 0.28f, Amber, {0, 0, 0.14f}); });
    return dino.model;
}

} // namespace

// The Length in a row is given apart from the model's own measures, so an animal's proportions are
// changed in its function and its size in the park here.
std::vector<Species> HornedSpecies() {
    return {{"triceratops", Gait::FourLegs, Length::kMedium, Triceratops},
            {"protoceratops", Gait::FourLegs, Length::kTiny, Protoceratops},
            {"styracosaurus", Gait::FourLegs, Length::kMedium, Styracosaurus}};
}

} // namespace Content::Dinos
