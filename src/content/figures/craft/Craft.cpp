/*
 * Pairs each craft's model with a motion and registers them as templates. The ships share one
 * gentle bob and come in two forms: the model itself, and a vehicle that wraps it and turns it by
 * 90 degrees. The helicopter instead brings its own controller, which moves the whole machine.
 */
#include "content/figures/craft/Craft.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"

#include <string>

namespace Content::Figures {

using namespace Engine;

namespace {

/// Undoes the pitch that a ship is given when it is sent.
constexpr Vec3 kUpright{90, 0, 0};

Motion Afloat(const std::string& key, float rollDegrees, float seconds) {
    const auto bob = [rollDegrees](float phase, Pose& pose) {
        // The bow points along x, so 3 degrees of roll about x go with 1.2 of pitch about z.
        pose["Skin"] = {.offset = {0, 0.08f * Wave(phase + 0.3f), 0},
                        .rotation = {rollDegrees * Wave(phase), 0, 0.4f * rollDegrees * Wave(phase + 0.25f)}};
        // One whole turn per loop, so the clip repeats without a jump. Among the ships, only the
        // paddle steamer makes this joint.
        pose["Paddles"].rotation.z = -360 * phase;
    };
    return {key,
            [=](AnimatorController& controller) { controller.State("Afloat", {.seconds = seconds, .pose = bob}); }};
}

} // namespace

void RegisterCraft(Assets& assets) {
    int number = 0;
    for (const ModelRecipe& ship : Ships()) {
        const std::string suffix = std::to_string(++number);
        const std::string key = "Models/Ships/" + suffix;
        AddAnimatedTemplate(key, ship, Afloat("Motion/Ship", 3, 2.4f));
        assets.AddTemplate("Prefabs/Vehicle/ship" + suffix,
                           [key](Object& root) { Instantiate(key, &root).SetLocalEuler(kUpright); });
    }
    AddAnimatedTemplate("Liner", Liner, Afloat("Motion/Liner", 0.7f, 5));
    assets.AddTemplate("Models/Helicopter", [](Object& root) {
        AttachAnimatedModel(root, "Models/Helicopter", Helicopter, HelicopterMotion());
        // It leaves the view by its own animation, and must come back by it too.
        root.Require<Animator>().alwaysPose = true;
    });
}

} // namespace Content::Figures
