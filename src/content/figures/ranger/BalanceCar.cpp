// The two-wheeled board for hire, whose handlebar sweeps back to the hands of a standing rider.
#include "content/figures/Limbs.h"
#include "content/figures/ranger/RangerModels.h"
#include "engine/anim/AnimatorController.h"

namespace Content::Figures {

using namespace Engine;
using namespace Palette;

namespace {

constexpr float kWheelRadius = 0.56f;
// The top of the foot mats: they start 0.04 below this height and are 0.04 thick. The body's own
// top is at 0.6, just under it.
constexpr float kDeckHeight = 0.63f;

// The wheel is built with its axle along y and its painted face towards +y, and the caller turns
// it outwards.
void AddWheel(Model& model, Color paint, Color trim) {
    const float r = kWheelRadius;
    model.Lathe({{0.8f * r, -0.2f}, {r, -0.11f}, {r, 0.11f}, {0.8f * r, 0.2f}}, Charcoal, 12);
    // Sides go in fours, two of each colour, so twelve sides give three full repeats; a count not
    // divisible by four would break the pattern at the join.
    const auto spokes = [=](int, int side) { return side % 4 < 2 ? paint : trim; };
    model.Lathe({{0.66f * r, 0.2f}, {0, 0.3f}}, spokes, 12);
}

// One full turn of the wheels for each loop, so the end meets the start. The deck leans forward by
// about 4 degrees with a slight tremble.
void Roll(float phase, Pose& pose) {
    TurnPair(pose, "Wheel", {360 * phase, 0, 0});
    pose["Deck"].rotation.x = 4 + 0.6f * Wave(phase);
}

// The deck tips against the small roll of the wheels, as a board does when it balances on the
// spot.
void Balance(float phase, Pose& pose) {
    TurnPair(pose, "Wheel", {8 * Wave(phase), 0, 0});
    pose["Deck"].rotation.x = -2 * Wave(phase);
}

} // namespace

Model BalanceCar(Color paint, Color trim) {
    const Vec3 hub(0.92f, kWheelRadius, 0);
    Model model;
    // Placed at axle height, so that the deck and handlebar tip about the axle.
    model.Joint("Deck", "", {0, kWheelRadius, 0});
    model.JointPair("Wheel", "", hub);
    // The turn takes +y to +x, which points the painted face outwards on the right; mirroring
    // makes the left wheel.
    model.Group([&] { AddWheel(model, paint, trim); }).Turn(0, 0, -90).At(hub).On("WheelR").Mirror();
    model
        .Group([&] {
            model.Box({1.55f, 0.36f, 1.3f}, paint, 0.14f).At(0, kDeckHeight - 0.39f, 0.05f);
            model.Box({0.46f, 0.04f, 0.85f}, Slate).At(0.28f, kDeckHeight - 0.04f, 0.05f).Mirror();
            // The mudguard's outline is drawn about the hub: its top at 0.72 clears the tyre's
            // 0.56 by 0.16.
            model
                .Extrude({{-0.7f, 0.1f}, {-0.42f, 0.6f}, {0, 0.72f}, {0.42f, 0.6f}, {0.7f, 0.1f}, {0, 0.5f}}, 0.44f,
                         trim)
                .Turn(0, 90, 0)
                .At(hub)
                .Mirror();
            model.Box({0.3f, 0.12f, 0.08f}, Yellow).At(0.42f, 0.37f, 0.69f).Mirror();
            model.Box({0.3f, 0.12f, 0.08f}, Red).At(0.42f, 0.37f, -0.59f).Mirror();
            model.Rod({0, 0.5f, 0.58f}, {0, 1.65f, 0.8f}, 0.09f, paint, 6);
            model.Tube({{0, 1.65f, 0.8f}, {0.4f, 1.68f, 0.72f}, {0.8f, 1.76f, 0.2f}}, 0.08f, 0.1f, trim, 6).Mirror();
            model.Ball(0.16f, Yellow, 6).At(0, 1.65f, 0.88f);
        })
        .On("Deck");
    return model;
}

Model HireCar() {
    return BalanceCar(White, Blue);
}

Motion BalanceCarMotion() {
    return {"Motion/BalanceCar", [](AnimatorController& controller) {
                // The first state turns the wheels a few degrees either way, the second spins
                // them, and "IsMoving" chooses by its value of 0 or 1.
                controller.State("Still", {.seconds = 1.6f, .pose = Balance})
                    .State("Rolling", {.seconds = 0.35f, .pose = Roll})
                    .Select("IsMoving", {{0, "Still"}, {1, "Rolling"}});
            }};
}

} // namespace Content::Figures
