/*
 * Collects the states of a controller and the rules between them through calls that return the
 * controller, so that they chain. Action is made of State and Transition, Select of Transition,
 * and State of Blend, so a state is stored in one place and a rule in another. Rules keep indices
 * into the state list, which is why the list only grows at its end.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/anim/BakedPoses.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

struct SharedControllers {
    std::map<std::string, std::shared_ptr<const AnimatorController>> byKey;
};

} // namespace

std::shared_ptr<const AnimatorController>
AnimatorController::Shared(const std::string& key, const std::function<void(AnimatorController&)>& build) {
    // A reference into a std::map survives later insertions, so `build` may itself ask for a
    // controller under another key.
    auto& shared = Service<SharedControllers>().byKey[key];
    if (!shared) {
        const auto controller = std::make_shared<AnimatorController>();
        build(*controller);
        // Stored only after `build` returns: if it throws, the entry stays null and the next call
        // builds again.
        shared = controller;
    }
    return shared;
}

AnimatorController& AnimatorController::State(std::string name, PoseClip clip) {
    return Blend(std::move(name), "", {{0, std::move(clip)}});
}

AnimatorController& AnimatorController::Blend(std::string name, std::string parameter, std::vector<BlendClip> clips) {
    states_.push_back({std::move(name), std::move(clips), std::move(parameter)});
    return *this;
}

AnimatorController& AnimatorController::Action(std::string trigger, PoseClip clip, float fade) {
    clip.loops = false;
    State(trigger, std::move(clip));
    // State has just appended the action, so it is the last one.
    states_.back().isAction = true;
    return Transition(kAnyState, trigger, {Condition::Trigger(trigger)}, fade);
}

AnimatorController& AnimatorController::Select(const std::string& parameter,
                                               const std::vector<std::pair<int, std::string>>& states, float fade) {
    for (const auto& [value, state] : states) {
        Transition(kAnyState, state, {Condition::Is(parameter, static_cast<float>(value))}, fade);
    }
    return *this;
}

AnimatorController& AnimatorController::Transition(std::string_view from, std::string_view to,
                                                   std::vector<Condition> conditions, float fade) {
    // Counted before the conditions are moved into the rule.
    const bool hasTrigger = std::ranges::count(conditions, Condition::Test::Trigger, &Condition::test) > 0;
    rules_.push_back({.from = from == kAnyState ? std::nullopt : std::optional(StateIndex(from)),
                      .to = StateIndex(to),
                      .conditions = std::move(conditions),
                      .fade = fade,
                      .hasTrigger = hasTrigger});
    return *this;
}

// Of two states with the same name, the first is found.
std::size_t AnimatorController::StateIndex(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &StateInfo::name);
    if (found == states_.end()) {
        throw std::invalid_argument("no animator state is called " + std::string(name));
    }
    return found - states_.begin();
}

// Const, as animators hold the controller as const and still share one set of samples.
BakedPoses& AnimatorController::Poses() const {
    if (!poses_) {
        poses_ = std::make_shared<BakedPoses>();
    }
    return *poses_;
}

} // namespace Engine
