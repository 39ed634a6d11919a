/*
 * Draws what a gate has on the ground as three separate models, floor, barriers and booth, all
 * from one GatePlan. Each helper builds its piece round its own origin as a group, which the
 * public functions then move to the plan's places.
 */
#include "content/gates/GateLanes.h"

namespace Content {

using namespace Palette;

namespace {

constexpr float kCarpetLength = 4.4f;
constexpr float kWayOutWidth = 5.2f;

/// Runs north, with its arrows.
Shape Carpet(Model& model, float width, Color color) {
    return model.Group([&] {
        model.Box({width, 0.07f, kCarpetLength}, Cream);
        // Narrower by 0.12 on each side and slightly higher, so the cream below shows as a border.
        model.Box({width - 0.24f, 0.09f, kCarpetLength - 0.24f}, color);
        // Grows with the carpet up to a cap: a lane 1.7 wide gives 0.51, the way out at 5.2 would
        // give 1.56 and gets 1.1.
        const float arm = std::min(width * 0.3f, 1.1f);
        model.Slab({{0, 0.5f}, {arm, 0}, {arm, -0.4f}, {0, 0.1f}, {-arm, -0.4f}, {-arm, 0}}, 0.11f, Cream)
            .At(0, 0, -1.2f)
            .Repeat(3, {0, 0, 1.15f});
    });
}

/// A ticket reader with its green light, and a rope behind it.
Shape Post(Model& model, Color color) {
    return model.Group([&] {
        // BuildGate sets its colliders from the same foot and offset, so what is drawn is what
        // stops the avatar.
        model.Box({kReaderFoot.x, 1.3f, kReaderFoot.y}, Cream, 0.07f).At(0, 0, kReaderOffset);
        model.Box({kReaderFoot.x + 0.08f, 0.24f, kReaderFoot.y + 0.1f}, color, 0.07f).At(0, 1.25f, kReaderOffset);
        model.Dome({0.19f, 0.24f, 0.19f}, Lime, 6).At(0, 1.49f, -0.65f);
        model.Box({0.26f, 0.1f, 0.04f}, Charcoal).At(0, 0.9f, -0.96f);
        model.Cylinder(0.09f, 1.2f, GoldDark, 5).At(0, 0, 1.8f);
        model.Ball(0.17f, Gold, 6).At(0, 1.3f, 1.8f);
        model.Tube({{0, 1.1f, 0.1f}, {0, 0.75f, 0.7f}, {0, 0.75f, 1.2f}, {0, 1.1f, 1.8f}}, 0.07f, 0.07f, color, 4);
    });
}

Shape Booth(Model& model, Color color) {
    // Needs an even number of sides, as the 10 below, or two stripes of one colour would meet.
    const auto stripes = [color](int, int side) { return side % 2 ? White : color; };
    return model.Group([&] {
        model.Cylinder(0.68f, 0.25f, Stone);
        model.Lathe({{0.6f, 0.25f}, {0.6f, 1.3f}}, stripes, 10);
        model.Cylinder(0.72f, 0.14f, WoodLight, 10).At(0, 1.3f, 0);
        model.Cylinder(0.5f, 1.5f, Glass, 6).At(0, 1.44f, 0);
        model.Cylinder(0.07f, 1.5f, White, 4).At(0.52f, 1.44f, 0).Around(6);
        model.Lathe({{1, 2.85f}, {1.05f, 3.1f}, {0.45f, 3.6f}, {0, 4.2f}}, stripes, 10);
        model.Ball(0.2f, Gold, 6).At(0, 4.25f, 0);
    });
}

} // namespace

Model GateFloor(const GatePlan& plan) {
    Model model;
    for (const float x : plan.lanes)
        Carpet(model, plan.laneWidth, plan.color).At(x, 0, 0);
    // Turned about, so that its arrows point south.
    if (plan.wayOut)
        Carpet(model, kWayOutWidth, Sky).Turn(0, 180, 0).At(*plan.wayOut, 0, 0);
    return model;
}

Model GateBarriers(const GatePlan& plan) {
    Model model;
    for (const float x : plan.posts)
        Post(model, plan.color).At(x, 0, 0);
    return model;
}

Model GateBooth(const GatePlan& plan) {
    Model model;
    Booth(model, plan.color).At(plan.booth.x, 0, plan.booth.y);
    return model;
}

} // namespace Content
