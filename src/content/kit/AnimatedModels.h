#pragma once

#include "content/kit/Models.h"

#include <functional>
#include <string>

namespace Engine {
class AnimatorController;
}

// Models that move. The root carries the animator; the model hangs below it on a child named "Skin", which clips may
// move like any joint.
namespace Content {

/// The states of an animator. Models that name the same key share them, and their baked poses.
struct Motion {
    std::string key;
    std::function<void(Engine::AnimatorController&)> define;
};

void AttachAnimatedModel(Engine::Object& root, const std::string& key, const ModelRecipe& recipe, const Motion& motion);

/// Registers a template that is nothing but the model and its animator.
void AddAnimatedTemplate(const std::string& key, ModelRecipe recipe, Motion motion);

} // namespace Content
