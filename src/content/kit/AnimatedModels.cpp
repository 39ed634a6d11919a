/*
 * Hangs a model on a child of the root and puts the animator on the root itself, either directly
 * or through a registered template.
 */
#include "content/kit/AnimatedModels.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"

#include <utility>

namespace Content {

using namespace Engine;

void AttachAnimatedModel(Object& root, const std::string& key, const ModelRecipe& recipe, const Motion& motion) {
    AttachModel(root.AddChild("Skin"), key, recipe);
    root.Add<Animator>(AnimatorController::Shared(motion.key, motion.define));
}

void AddAnimatedTemplate(const std::string& key, ModelRecipe recipe, Motion motion) {
    // The lambda owns its key, recipe and motion, so it can run after this function has returned.
    Service<Assets>().AddTemplate(key, [key, recipe = std::move(recipe), motion = std::move(motion)](Object& root) {
        AttachAnimatedModel(root, key, recipe, motion);
    });
}

} // namespace Content
