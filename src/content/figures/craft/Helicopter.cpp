// The senior guests' helicopter. It faces +z and stands on its skids at y = 0.
#include "content/figures/craft/Craft.h"
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace Content::Figures {

using namespace Engine;
using namespace Palette;

namespace {

constexpr Vec3 kRotorHub{0, 4.15f, 0};
constexpr Vec3 kTailHub{0.32f, 3.3f, -5.1f};
constexpr float kCruiseHeight = 7;
constexpr float kTurnsPerSecond = 2.5f;
constexpr float kDescentSeconds = 3;
constexpr float kClimbSeconds = 4;
constexpr float kSpinDownSeconds = 2;

void AddFuselage(Model& model) {
    constexpr int kSides = 12;
    const auto painter = [](int band, int side) {
        // Folds the twelve sides onto 0 to 5, the same on the left and the right: sides 0 and 11
        // both give 0, sides 2 and 9 both give 2.
        const int fromTop = std::min(side, kSides - 1 - side);
        const bool glazed = (band >= 5 && fromTop < 3) || (band == 3 && (fromTop == 1 || fromTop == 2));
        if (glazed) {
            return Sky;
        }
        return fromTop < 3 ? Red : fromTop == 3 ? Gold : White;
    };
    // Nine rings make eight bands, 0 to 7, which the painter counts from the tail. A ring added or
    // removed moves the windows.
    model.Loft({{{0, 2.7f, -5.2f}, {0.18f, 0.22f}},
                {{0, 2.4f, -2.6f}, {0.42f, 0.5f}},
                {{0, 2.1f, -1.6f}, {1.15f, 1.15f}},
                {{0, 2.0f, -0.7f}, {1.45f, 1.4f}},
                {{0, 2.0f, 0.5f}, {1.5f, 1.42f}},
                {{0, 2.0f, 0.8f}, {1.48f, 1.4f}},
                {{0, 1.85f, 1.8f}, {1.2f, 1.15f}},
                {{0, 1.65f, 2.5f}, {0.7f, 0.65f}},
                {{0, 1.55f, 2.8f}, {0, 0}}},
               painter, kSides);
    model.Ball(0.22f, Yellow, 6).At(0, 1.3f, 2.65f);
    model.Box({1.3f, 0.75f, 2.1f}, White, 0.28f).At(0, 3.05f, -0.45f);
    model.Cylinder(0.18f, 0.5f, Slate, 6).At(0, 3.7f, 0);
    // The outline is drawn in x and y. The quarter turn points its +x towards the tail, so the fin
    // sweeps backwards.
    model.Extrude({{0.5f, -0.5f}, {-0.5f, 0}, {0.1f, 1.5f}, {0.75f, 1.5f}}, 0.2f, Red)
        .Turn(0, 90, 0)
        .At(0, 2.6f, -4.9f);
    model.Box({2.2f, 0.12f, 0.6f}, Gold, 0.05f).At(0, 2.5f, -4);
}

void AddSkids(Model& model) {
    model.Tube({{1.35f, 0.14f, -1.6f}, {1.35f, 0.14f, 1.7f}, {1.35f, 0.5f, 2.3f}}, 0.14f, 0.14f, Slate, 6).Mirror();
    model.Rod({1.35f, 0.14f, -0.8f}, {0.8f, 1.1f, -0.8f}, 0.1f, Steel).Repeat(2, {0, 0, 1.8f}).Mirror();
}

void AddRotors(Model& model) {
    // Each joint sits at the same hub as the blades attached to it below, so that they turn about
    // their own middle and do not swing round the model's origin.
    model.Joint("Rotor", "", kRotorHub);
    model.Joint("TailRotor", "", kTailHub);
    const auto blades = [&](int count) {
        model.Box({0.5f, 0.07f, 3.3f}, Charcoal).At(0, 0, 1.75f).Around(count);
        model.Box({0.5f, 0.07f, 0.7f}, Yellow).At(0, 0, 3.75f).Around(count);
        model.Dome({0.45f, 0.35f, 0.45f}, Gold);
    };
    model.Group([&] { blades(4); }).Turn(0, 45, 0).At(kRotorHub).On("Rotor");
    // The turn about z lays the hub's axis along x, which is the axis that Spin turns it about.
    // The scaling comes first, while the two blades lie along z: 0.24 takes their reach from 4.1
    // to about 1.
    model.Group([&] { blades(2); }).Scale(0.55f, 0.6f, 0.24f).Turn(0, 0, -90).At(kTailHub).On("TailRotor");
}

void Spin(Pose& pose, float secondsAtFullSpeed) {
    // Takes time at full speed, not an angle, so that a clip which speeds up or slows down only
    // has to work out the equivalent seconds.
    pose["Rotor"].rotation.y = 360 * kTurnsPerSecond * secondsAtFullSpeed;
    pose["TailRotor"].rotation.x = 360 * kTurnsPerSecond * secondsAtFullSpeed;
}

/// `share` is 0 on the ground and 1 in full flight.
void Lift(Pose& pose, float share) {
    constexpr float kNoseDown = 9;
    // Squaring the share keeps the craft nearly level close to the ground: at half height it is
    // 3.5 up but only 2.25 degrees nose down, against 9 in full flight.
    pose["Skin"] = {.offset = {0, kCruiseHeight * share, 0}, .rotation = {kNoseDown * share * share, 0, 0}};
}

void Cruise(float phase, Pose& pose) {
    // The phase covers exactly one turn of the rotors, so the loop closes without a jump.
    Spin(pose, phase / kTurnsPerSecond);
    Lift(pose, 1);
}

void Land(float phase, Pose& pose) {
    const float seconds = phase * (kDescentSeconds + kSpinDownSeconds);
    const float slowing = std::max(0.0f, seconds - kDescentSeconds);
    // Integrates a speed that falls evenly to nothing over the last 2 s. At the end, 5 s less 4 /
    // 4 leaves 4 s at full speed, or 10 whole turns, so the rotor stops at the angle it has when
    // parked. Changing a duration can break this.
    Spin(pose, seconds - slowing * slowing / (2 * kSpinDownSeconds));
    Lift(pose, 1 - Ramp(seconds, 0, kDescentSeconds));
}

void TakeOff(float phase, Pose& pose) {
    constexpr float kSpinUpSeconds = 1.6f;
    const float seconds = phase * kClimbSeconds;
    const float starting = std::min(seconds, kSpinUpSeconds);
    // The reverse of the landing: the speed grows evenly from nothing for 1.6 s, which counts as
    // 0.8 s at full speed. The clip ends on 3.2 s, or 8 whole turns, where "Fly" starts at angle
    // 0. The climb waits until the rotor is at full speed.
    Spin(pose, seconds - starting + starting * starting / (2 * kSpinUpSeconds));
    Lift(pose, Ramp(seconds, kSpinUpSeconds, kClimbSeconds));
}

void DefineHelicopter(AnimatorController& controller) {
    // Each clip begins where the last one ends, and a fade would whirl the rotor backwards.
    constexpr float kNoFade = 0;
    // "TakeOff" passes on to "Fly" without a trigger, while "Landing" has no such successor and
    // leaves the craft on the ground.
    controller.State("Parked", {})
        .State("Fly", {.seconds = 1 / kTurnsPerSecond, .pose = Cruise})
        .State("Landing", {.seconds = kDescentSeconds + kSpinDownSeconds, .pose = Land, .loops = false})
        .State("TakeOff", {.seconds = kClimbSeconds, .pose = TakeOff, .loops = false})
        .State("Stop", {.pose = [](float, Pose& pose) { pose["Skin"].scale = Vec3(0.001f); }})
        .Transition("TakeOff", "Fly", {}, kNoFade);
    // A trigger named after its state starts it from whichever state is current. "Parked" has
    // none, so it is only where the machine begins.
    for (const char* state : {"Fly", "Landing", "TakeOff", "Stop"}) {
        controller.Transition(AnimatorController::kAnyState, state, {Condition::Trigger(state)}, kNoFade);
    }
}

} // namespace

Model Helicopter() {
    Model model;
    AddFuselage(model);
    AddSkids(model);
    AddRotors(model);
    return model;
}

Motion HelicopterMotion() {
    return {"Motion/Helicopter", DefineHelicopter};
}

} // namespace Content::Figures
