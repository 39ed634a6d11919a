// Four-legged plant eaters with plates, spikes and clubs.
#include "content/dinos/models/Species.h"
#include "content/dinos/models/anatomy/Limbs.h"
#include "content/dinos/models/anatomy/Ornaments.h"

namespace Content::Dinos {

using namespace Palette;

namespace {

// The body comes from the description given to Animal, and the rest is added to it. The fields are
// named in the order of their declaration, as the language requires, and those left out keep their
// defaults.
Model Stegosaurus() {
    Animal dino({.coat = {Green, Lemon, LeafDark, Markings::Stripes},
                 .torso = {2.6f, {1.2f, 1.3f}, 2.3f, 1.7f, 0.7f, 0.3f},
                 .neck = {.forward = 1.6f, .up = 0.15f, .baseRadius = 0.62f, .topRadius = 0.42f, .bow = 0.1f},
                 .tail = {.length = 3.6f, .radius = 0.85f, .lift = 0.1f, .sag = 0.45f},
                 .head = {1.2f, {0.58f, 0.56f}, {0.42f, 0.36f}, 0.28f}});
    // This has to be a reference: the blades and spikes go in through it, and dino.model is what
    // is returned. Added to a copy, they would be lost.
    Model& model = dino.model;
    AddFourLegs(dino, 0.5f, 0.38f);
    dino.Along({.from = -0.55f, .to = 1.5f, .count = 7, .around = 16, .endScale = 0.38f, .upright = 0.4f},
               [&] { Blade(model, 1.6f, 1.3f, Orange, Yellow); });
    // The lambda draws one spike in local coordinates, and Along places it. Its root is at -0.1,
    // below the skin, so that no gap shows on the curved body.
    dino.Along({.from = -0.9f, .to = -0.75f, .count = 2, .around = 50},
               [&] { model.Spike({0, -0.1f, 0}, {0, 1.05f, -0.4f}, 0.16f, White); });
    return dino.model;
}

Model Kentrosaurus() {
    Animal dino({.coat = {Purple, Lavender, Plum, Markings::Stripes},
                 .torso = {2, {0.95f, 1}, 1.9f, 1.5f, 0.72f, 0.15f},
                 .neck = {.forward = 1.3f, .up = 0.55f, .baseRadius = 0.52f, .topRadius = 0.38f},
                 .tail = {.length = 3.2f, .radius = 0.66f, .lift = 0.5f, .sag = 0.3f},
                 .head = {1.15f, {0.6f, 0.58f}, {0.38f, 0.34f}, 0.3f, Mouth::Beak, Plum}});
    Model& model = dino.model;
    AddFourLegs(dino, 0.4f, 0.3f);
    dino.Along({.from = 0.5f, .to = 1.45f, .count = 4, .around = 16, .endScale = 0.7f},
               [&] { Blade(model, 0.75f, 0.55f, Yellow, Lemon); });
    // The spikes end at 0.18 and the blades above begin at 0.5, so the two rows do not run into
    // each other along the spine.
    dino.Along({.from = -0.88f, .to = 0.18f, .count = 6, .around = 26, .endScale = 0.85f},
               [&] { model.Spike({0, -0.1f, 0}, {0, 1.3f, -0.55f}, 0.2f, Amber); });
    // A count of 1 with equal ends puts the long spike at exactly 0.85.
    dino.Along({.from = 0.85f, .to = 0.85f, .count = 1, .around = 68},
               [&] { Horn(model, {0, -0.1f, 0}, {0, 1.3f, -1}, 0.24f, Amber, {0, 0.2f, 0.15f}); });
    return dino.model;
}

Model Ankylosaurus() {
    Animal dino({.coat = {Tan, Cream, Brown},
                 .torso = {2.5f, {1.6f, 1}, 1.4f, 1.35f, 0.78f, 0.12f},
                 .neck = {.forward = 1.2f, .up = 0.1f, .baseRadius = 0.68f, .topRadius = 0.55f},
                 .tail = {.length = 3.1f, .radius = 0.55f, .lift = 0.45f, .sag = 0.2f},
                 .head = {1.15f, {0.8f, 0.62f}, {0.6f, 0.4f}, 0.3f}});
    Model& model = dino.model;
    AddFourLegs(dino, 0.44f, 0.4f);
    dino.OnSpine(0.5f, [&] {
        model.Dome({1.72f, 1.1f, 2.15f}, TealDark, 10).Dapple(0.1f).At(0, 0.12f, 0);
        for (const float angle : {35.0f, 62.0f, 90.0f, 118.0f, 145.0f}) {
            // The direction is turned first and then stretched axis by axis, which puts the roots
            // on an ellipse of 1.55 by 1.95, inside the shell of 1.72 by 2.15. At 90 degrees a
            // spike runs from x 1.55 to 1.45 * 1.55 = 2.25, well past the rim. Angles from 35 to
            // 145 leave the front and back free for neck and tail.
            const Vec3 out = Engine::Euler(0, angle, 0) * Engine::kForward * Vec3(1.55f, 0, 1.95f);
            model.Spike(out + Vec3(0, 0.3f, 0), 1.45f * out + Vec3(0, 0.45f, -0.25f), 0.26f, White).Mirror();
        }
    });
    const auto stud = [&] { model.Cone(0.3f, 0.52f, Yellow, 4); };
    dino.Along({.from = 0.1f, .to = 0.9f, .count = 4, .around = 14, .endScale = 0.9f}, stud);
    dino.Along({.from = 0.2f, .to = 0.8f, .count = 3, .around = 44, .endScale = 0.9f}, stud);
    // The lobe reaches from x -0.14 to 0.70, so it and its mirror image overlap in the middle and
    // form one club.
    dino.OnSpine(-0.95f, [&] { model.Ellipsoid({0.42f, 0.38f, 0.55f}, TealDark, 6).At(0.28f, 0, 0).Mirror(); });
    dino.OnHead([&] { model.Spike({0.45f, 0.35f, -0.2f}, {0.95f, 0.8f, -0.65f}, 0.22f, White).Mirror(); });
    return dino.model;
}

} // namespace

// The builders are listed, not called. The gait has to agree with the legs that the builder adds,
// here AddFourLegs throughout.
std::vector<Species> ArmouredSpecies() {
    return {{"stegosaurus", Gait::FourLegs, Length::kLarge, Stegosaurus},
            {"kentrosaurus", Gait::FourLegs, Length::kSmall, Kentrosaurus},
            {"ankylosaurus", Gait::FourLegs, Length::kMedium, Ankylosaurus}};
}

} // namespace Content::Dinos
