// Sea reptiles. They lie high enough for their backs and eyes to clear the water of their pool.
#include "content/dinos/models/Species.h"
#include "content/dinos/models/anatomy/Limbs.h"
#include "content/dinos/models/anatomy/Ornaments.h"

namespace Content::Dinos {

using namespace Palette;

namespace {

// Flippers, a back fin and a tail fluke are all added to the one model. The trunk is deeper than
// it is wide, 0.95 against 0.85.
Model Ichthyosaurus() {
    Animal dino({.coat = {Silver, White, Steel, Markings::Saddle},
                 .torso = {1.7f, {0.85f, 0.95f}, 1.4f, 1.45f, 0.85f},
                 .neck = {.forward = 0.7f, .up = 0.1f, .baseRadius = 0.72f, .topRadius = 0.62f},
                 .tail = {.length = 2.3f, .radius = 0.7f, .lift = 0.1f},
                 .head = {2.1f, {0.7f, 0.68f}, {0.3f, 0.26f}, 0.38f, Mouth::Spear, Pink, 0}});
    Model& model = dino.model;
    AddFlippers(dino, 1.5f, 0.8f);
    // Equal ends and a count of one place a single fin at 0.45. Its lower corners are at -0.1,
    // below the point where it stands, so that it is rooted in the back.
    dino.Along({.from = 0.45f, .to = 0.45f, .count = 1}, [&] {
        Fin(model, {{0.6f, -0.1f}, {0.1f, 0.75f}, {-0.65f, 1.15f}, {-0.45f, 0.5f}, {-0.6f, -0.1f}}, 0.16f, Orange);
    });
    dino.OnSpine(-0.92f, [&] {
        // The outline has two lobes, up to 1.35 and down to -1.1, with the notch between them at
        // {-0.45, 0}. The points must stay in order round the edge, or its sides would cross.
        Fin(model, {{0.3f, 0}, {-0.15f, 0.8f}, {-0.95f, 1.35f}, {-0.45f, 0}, {-0.9f, -1.1f}, {-0.15f, -0.7f}}, 0.16f,
            Orange);
    });
    return dino.model;
}

// The coat names no markings, so that field keeps its default; the pattern is on the shell.
Model Archelon() {
    Animal dino({.coat = {Olive, Lemon, LeafDark},
                 .torso = {2, {1.3f, 0.6f}, 1.05f, 1.05f},
                 .neck = {.forward = 1.3f, .up = 0.65f, .baseRadius = 0.45f, .topRadius = 0.4f},
                 .tail = {.length = 1.4f, .radius = 0.35f},
                 .head = {1, {0.6f, 0.58f}, {0.42f, 0.38f}, 0.3f, Mouth::Beak, Amber}});
    Model& model = dino.model;
    AddFlippers(dino, 2.2f, 1.3f);
    dino.OnSpine(0.5f, [&] {
        // The rim band is amber and the rest a chequerboard: band 1 is clay on side 0 and brown on
        // side 1, and band 2 the reverse. That closes only with an even number of sides, such as
        // the 10 used here; with an odd number two equal colours would meet at the seam.
        const auto painter = [](int band, int side) {
            return band == 0 ? Amber : (band + side) % 2 == 0 ? Brown : Clay;
        };
        // The five profile points make four bands, and the last radius of 0 closes the top at
        // 1.12. Scaling turns the round rim into an oval, 1.62 to the side and 1.95 along the
        // body, wider than the trunk's 1.3.
        model.Lathe({{1, 0}, {0.92f, 0.22f}, {0.74f, 0.68f}, {0.4f, 1.02f}, {0, 1.12f}}, painter, 10)
            .Scale(1.62f, 1, 1.95f);
        // Starting at -0.6 and stepping by 0.6 spreads the three fins evenly about the shell's
        // middle: -0.6, 0 and 0.6. Their base at 0.98 is under the top of the shell.
        Fin(model, {{-0.3f, 0}, {0.3f, 0}, {-0.1f, 0.4f}}, 0.14f, Amber).At(0, 0.98f, -0.6f).Repeat(3, {0, 0, 0.6f});
    });
    return dino.model;
}

// The neck is the whole character: it rises 3.7 for 2.5 forward, with a bow of 1.1, more than
// twice that of any other animal in these models.
Model Elasmosaurus() {
    Animal dino({.coat = {Plum, Lavender, Pink, Markings::Spots},
                 .torso = {2.2f, {1.25f, 0.95f}, 1.05f, 1.1f, 0.72f},
                 .neck = {.forward = 2.5f, .up = 3.7f, .baseRadius = 0.55f, .topRadius = 0.3f, .bow = 1.1f},
                 .tail = {.length = 2.2f, .radius = 0.6f, .lift = 0.2f},
                 .head = {1.15f, {0.52f, 0.48f}, {0.36f, 0.28f}, 0.26f, Mouth::Lips, Bone, 10}});
    AddFlippers(dino, 2.2f, 1.8f);
    return dino.model;
}

Model Mosasaurus() {
    Animal dino({.coat = {Blue, Ice, Navy, Markings::Stripes},
                 .torso = {2.6f, {0.98f, 0.95f}, 1.05f, 1.1f, 0.88f},
                 .neck = {.forward = 1, .up = 0.55f, .baseRadius = 0.78f, .topRadius = 0.68f},
                 .tail = {.length = 3.7f, .radius = 0.8f, .lift = 0.2f},
                 .head = {2.4f, {0.9f, 0.8f}, {0.6f, 0.48f}, 0.35f, Mouth::Teeth, Bone, -4}});
    AddFlippers(dino, 1.7f, 1.3f);
    AddRidge(dino, {.from = -0.7f, .to = 1.4f, .count = 10, .endScale = 0.55f}, 0.42f, Coral);
    // The upper lobe reaches 1.2 and the lower only 0.8, so the fluke is uneven. It sits at -0.9,
    // behind the ridge, which starts at -0.7.
    dino.OnSpine(-0.9f, [&] {
        Fin(dino.model, {{0.6f, 0}, {-0.1f, 0.8f}, {-0.9f, 1.2f}, {-0.6f, 0.1f}, {-1.2f, -0.8f}, {-0.1f, -0.5f}}, 0.16f,
            Coral);
    });
    return dino.model;
}

} // namespace

// All four have flippers, so the gait follows the tail: the two with a fluke swim by Gait::Tail,
// the two without by Gait::Paddles.
std::vector<Species> SwimmingSpecies() {
    return {{"ichthyosaurus", Gait::Tail, Length::kSmall, Ichthyosaurus},
            {"archelon", Gait::Paddles, Length::kSmall, Archelon},
            {"elasmosaurus", Gait::Paddles, Length::kLarge, Elasmosaurus},
            {"mosasaurus", Gait::Tail, Length::kLarge, Mosasaurus}};
}

} // namespace Content::Dinos
