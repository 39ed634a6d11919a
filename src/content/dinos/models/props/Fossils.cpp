/*
 * Models fossils on lumps of rock, and one loose bone, and registers each builder under its
 * template name. The rocky ones begin with the same squat base, about 2 across and 0.4 high, and
 * differ in its colour and in what is added to it. Parts are shaped around the origin and turned
 * before they are lifted, because a turn made after the lift would swing them out of place.
 */
#include "content/dinos/models/props/Finds.h"
#include "content/dinos/models/props/Props.h"
#include "content/kit/Models.h"

#include <cmath>

namespace Content::Dinos {

using namespace Palette;

namespace {

/// The lump of rock that a fossil was dug out with.
Model Rock(Color color) {
    Model model;
    model.Lathe({{0.85f, 0}, {1, 0.18f}, {0.8f, 0.4f}}, color, 7).Roughen(0.06f).Dapple(0.06f).Scale(1, 1, 0.75f);
    return model;
}

Model Ammonite() {
    constexpr int kRings = 27;
    Model model = Rock(Stone);
    std::vector<Ring> rings;
    for (int i = 0; i < kRings; ++i) {
        // The rings grow by a constant factor, from exp(-1.95) = 0.14 for the first to 1 for the
        // last. With 28 degrees between neighbours, the 26 steps wind through 728 degrees, just
        // over two turns.
        const float size = std::exp(0.075f * (i - kRings + 1));
        // The start of 250 makes the last ring end at 978 degrees, which points almost straight
        // down. After the lift by 1 its centre is at a height of about 0.3, so the wide end of the
        // coil is hidden in the rock.
        const float angle = glm::radians(28.0f * i + 250);
        rings.push_back({Vec3(0, std::sin(angle), std::cos(angle)) * 0.72f * size, Vec2(0.38f * size)});
    }
    model
        .Group([&] {
            model.Loft(rings, [](int band, int) { return band % 2 == 0 ? Peach : Clay; }, 6);
            model.Ball(0.13f, Clay, 5);
        })
        .Turn(0, 90, 0)
        .At(0, 1, 0);
    return model;
}

Model Bones() {
    Model model = Rock(Cliff);
    LongBone(model, 1.9f).Turn(0, 0, 35).At(0, 0.95f, 0.1f);
    LongBone(model, 1.4f).Turn(0, 0, -45).At(0, 0.9f, -0.15f);
    return model;
}

Model Claw() {
    Model model = Rock(StoneDark);
    const auto painter = [](int band, int) { return band < 2 ? Tan : White; };
    model
        .Loft({{{0, 0.3f, -0.4f}, Vec2(0.3f, 0.42f)},
               {{0, 0.6f, -0.48f}, Vec2(0.34f, 0.48f)},
               {{0, 0.8f, -0.48f}, Vec2(0.27f, 0.4f)},
               {{0, 1.35f, -0.3f}, Vec2(0.22f, 0.33f)},
               {{0, 1.75f, 0.15f}, Vec2(0.16f, 0.23f)},
               {{0, 1.8f, 0.62f}, Vec2(0.09f, 0.13f)},
               {{0, 1.5f, 1.05f}, Vec2(0)}},
              painter, 6)
        .Turn(0, 90, 0);
    return model;
}

Model Skull() {
    Model model = Rock(Clay);
    model
        .Group([&] {
            model.Box({0.95f, 0.85f, 0.85f}, Cream, 0.2f).At(0, 0.3f, -0.4f);
            model.Box({0.72f, 0.55f, 1.1f}, Cream, 0.16f).At(0, 0.42f, 0.4f);
            // The turn by 8 cancels the group's turn by -8, so the jaw lies level while the skull
            // above it tips up and the mouth gapes.
            model.Box({0.66f, 0.2f, 1.5f}, Bone, 0.08f).Turn(8, 0, 0).At(0, -0.02f, 0.1f);
            model.Ellipsoid({0.08f, 0.2f, 0.2f}, Mud, 6).At(0.44f, 0.78f, -0.33f).Mirror();
            model.Ellipsoid({0.06f, 0.1f, 0.2f}, Mud, 5).At(0.34f, 0.7f, 0.3f).Mirror();
            model.Ball(0.08f, Mud, 4).At(0.15f, 0.85f, 0.86f).Mirror();
            model.Spike({0.25f, 0.48f, 0.15f}, {0.27f, 0.15f, 0.15f}, 0.09f, White).Repeat(4, {0, 0, 0.22f}).Mirror();
        })
        .Turn(-8, 0, 0)
        .Turn(0, -80, 0)
        .At(0, 0.5f, 0);
    return model;
}

Model AmberDrop() {
    Model model = Rock(Slate);
    model.Lathe({{0.3f, 0.3f}, {0.72f, 0.65f}, {0.76f, 1.2f}, {0.45f, 1.75f}, {0, 2.05f}}, Amber, 8)
        .Dapple(0.14f)
        .Scale(1, 1, 0.55f);
    // The insect sits at the surface, where it can be seen: at height 0.98 the drop has a radius
    // of about 0.74, flattened to 0.41 in depth. MirrorZ gives the back one too.
    model
        .Group([&] {
            model.Ellipsoid({0.09f, 0.24f, 0.04f}, Mud, 5);
            model.Ball(0.08f, Mud, 5).At(0, 0.28f, 0);
            model.Ellipsoid({0.22f, 0.08f, 0.03f}, Lemon, 5).Turn(0, 0, 20).At(0.24f, 0.14f, 0).Mirror();
            model.Rod({0, 0, 0}, {0.26f, -0.14f, 0}, 0.018f, Mud, 3).Repeat(2, {0, -0.12f, 0}).Mirror();
        })
        .At(0, 0.98f, 0.39f)
        .MirrorZ();
    return model;
}

/// A bone without its rock, as it flies off a dig.
Model Shard() {
    Model model;
    LongBone(model, 2.6f).Turn(0, 0, 30);
    return model;
}

} // namespace

void RegisterFossils() {
    AddModelTemplate("Fossils/Ammonite", Ammonite);
    AddModelTemplate("Fossils/Bone", Bones);
    AddModelTemplate("Fossils/Claw", Claw);
    AddModelTemplate("Fossils/Skull", Skull);
    AddModelTemplate("Fossils/Amber", AmberDrop);
    AddModelTemplate("Fossils/Shard", Shard);
}

} // namespace Content::Dinos
