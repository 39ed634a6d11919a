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
constexpr int kLastWindowBand = 4; // the last band under the cap
constexpr float kZigzag = 0.035f;

std::string PartName(int part) {
    return "EggPart" + std::to_string(part);
}

/// Side 0 is at the back. The first knock opens a peephole in front, the next two widen it, the last takes the rest.
/// The hole stays below the coloured cap, which is lifted off whole by the last knock: broken any sooner, it would show
/// the plain inside of the shell where its colour was.
std::string JointOf(int band, int side) {
    if (band < kFirstBreakingBand) {
        return "Egg";
    }
    if (band == kLastWindowBand && side >= 4 && side < 6) {
        return PartName(1);
    }
    if (band <= kLastWindowBand && side >= 5 && side < 9) {
        return PartName(2);
    }
    return PartName(band <= kLastWindowBand && side >= 2 && side < 10 ? 3 : 4);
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

Model Egg() {
    Model model;
    model.Joint("Egg", "", {0, 0, 0});
    for (int part = 1; part <= kShellParts; ++part) {
        model.Joint(PartName(part), "Egg", {0, 0.6f, 0});
    }
    AddShell(model);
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
