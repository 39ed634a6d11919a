#include "content/dinos/models/props/Finds.h"
#include "content/dinos/models/props/Props.h"
#include "content/kit/Models.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"

#include <string>

namespace Content::Dinos {

using namespace Engine;
using namespace Palette;

namespace {

constexpr float kEggHeight = 3;
constexpr int kShellSides = 12;
constexpr int kShellParts = 4;
constexpr int kFirstBreakingBand = 3;
constexpr float kZigzag = 0.035f;

std::string PartName(int part) {
    return "EggPart" + std::to_string(part);
}

/// Side 0 is at the back. The first knock opens a peephole in front, the next two widen it, the last takes the rest.
std::string JointOf(int band, int side) {
    if (band < kFirstBreakingBand) {
        return "Egg";
    }
    if (band == 4 && side >= 4 && side < 6) {
        return PartName(1);
    }
    if (band <= 4 && side >= 5 && side < 9) {
        return PartName(2);
    }
    return PartName(band <= 5 && side >= 2 && side < 8 ? 3 : 4);
}

/// Every other corner of a ring is raised, so the pieces part along jagged edges.
Vec3 ShellCorner(int ring, int side) {
    const ProfilePoint point = EggProfile()[ring];
    const Vec3 corner(0, point.y, point.radius);
    const int last = static_cast<int>(EggProfile().size()) - 1;
    if (ring == 0 || ring == last) {
        return corner;
    }
    const ProfilePoint toward = EggProfile()[side % 2 == 0 ? ring + 1 : ring - 1];
    const Vec3 slid = corner + kZigzag * glm::normalize(Vec3(0, toward.y, toward.radius) - corner);
    return Euler(0, 360.0f * side / kShellSides, 0) * slid;
}

void AddShell(Model& model) {
    for (int band = 0; band + 1 < static_cast<int>(EggProfile().size()); ++band) {
        for (int side = 0; side < kShellSides; ++side) {
            const Color color = EggColor(band);
            model
                .Face({ShellCorner(band, side), ShellCorner(band, side + 1), ShellCorner(band + 1, side + 1),
                       ShellCorner(band + 1, side)},
                      color)
                .TwoSided()
                .On(JointOf(band, side));
        }
    }
}

void AddHatchlingFace(Model& model) {
    model.Ellipsoid({0.165f, 0.1f, 0.14f}, Yellow, 8).At(0, 0.535f, -0.17f);
    model.Ball(0.016f, OrangeDark, 4).At(0.05f, 0.595f, -0.272f).Mirror();
    model.Tube({{0, 0.51f, -0.305f}, {0.08f, 0.515f, -0.288f}, {0.14f, 0.55f, -0.24f}}, 0.011f, 0.008f, RedDark, 3)
        .Mirror();
    model.Ball(0.04f, Coral, 6).At(0.185f, 0.6f, -0.095f).Mirror();
    model.Ball(0.075f, White, 8).At(0.105f, 0.69f, -0.125f).Mirror();
    model.Ball(0.052f, Ink, 8).At(0.103f, 0.7f, -0.16f).Mirror();
    model.Ball(0.016f, White, 5).At(0.088f, 0.735f, -0.195f).Repeat(2, {-0.206f, 0, 0});
}

/// Nobody knows yet what will hatch, so it is a golden baby of no species. All of it fits inside the shell.
void AddHatchling(Model& model) {
    model
        .Group([&] {
            model.Ellipsoid({0.22f, 0.22f, 0.2f}, Gold, 8).At(0, 0.32f, 0.02f);
            model.Ellipsoid({0.15f, 0.15f, 0.1f}, Cream, 8).At(0, 0.33f, -0.11f);
            model.Tube({{0.17f, 0.42f, -0.03f}, {0.19f, 0.4f, -0.16f}, {0.13f, 0.4f, -0.26f}}, 0.055f, 0.04f, Gold)
                .Mirror();
            model.Ellipsoid({0.235f, 0.2f, 0.21f}, Gold, 10).At(0, 0.63f, 0.02f);
            for (const float tilt : {-18.0f, 14.0f, 46.0f})
                model.Spike({0, 0.17f, 0}, {0, 0.28f, 0}, 0.055f, Coral).Turn(tilt, 0, 0).At(0, 0.63f, 0.02f);
            AddHatchlingFace(model);
        })
        .On("Egg");
}

Model Egg() {
    Model model;
    model.Joint("Egg", "", {0, 0, 0});
    for (int part = 1; part <= kShellParts; ++part) {
        model.Joint(PartName(part), "Egg", {0, 0.6f, 0});
    }
    AddShell(model);
    AddHatchling(model);
    model.Torus(0.4f, 0.12f, Straw, 12, 5).Roughen(0.02f).Dapple(0.1f).At(0, 0.07f, 0);
    model.Rod({-0.2f, 0.06f, 0.5f}, {0.24f, 0.19f, 0.39f}, 0.014f, Wood, 3).Around(7);
    model.Resize(kEggHeight);
    return model;
}

void Stir(float phase, Pose& pose) {
    pose["Egg"].rotation.z = 4 * Envelope(phase, 0.5f, 1, 0.2f) * Wave(6 * phase);
}

void Shake(float phase, Pose& pose) {
    const float fading = 1 - phase;
    const float squash = 0.1f * fading * Wave(2 * phase);
    pose["Egg"].rotation.z = 16 * fading * Wave(3 * phase);
    pose["Egg"].scale = {1 + squash, 1 - squash, 1 + squash};
}

/// Two leaps for joy, stretched on the way up.
void Hatch(float phase, Pose& pose) {
    const float height = std::abs(Wave(phase));
    const float stretch = 0.18f * (height - 0.4f) * Envelope(phase, 0, 1, 0.1f);
    pose["Egg"].offset.y = 0.9f * height;
    pose["Egg"].rotation.z = 10 * Wave(phase);
    pose["Egg"].scale = {1 - stretch / 2, 1 + stretch, 1 - stretch / 2};
}

void DefineEgg(AnimatorController& controller) {
    controller.State("Idle", {.seconds = 1.8f, .pose = Stir})
        .Action("ShakeEgg", {.seconds = 0.5f, .pose = Shake, .loops = false}, 0.03f)
        .Action("Hatch", {.seconds = 0.8f, .pose = Hatch, .loops = false}, 0.03f);
}

} // namespace

void RegisterEgg(Assets& assets) {
    constexpr const char* kKey = "Props/Egg";
    assets.AddTemplate(kKey, [](Object& root) {
        AttachModel(root.AddChild("Shell"), kKey, Egg);
        root.Add<Animator>(AnimatorController::Shared(kKey, DefineEgg));
    });
}

} // namespace Content::Dinos
