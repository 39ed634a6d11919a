#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/PoseClip.h"

namespace Engine {

class BakedPoses;

/// A test of one animator parameter. Bools count as 0 and 1, and a parameter never set is 0.
struct Condition {
    enum class Test { Equals, Above, Below, Trigger };

    static Condition Is(std::string parameter, float value) { return {std::move(parameter), Test::Equals, value}; }
    static Condition Above(std::string parameter, float value) { return {std::move(parameter), Test::Above, value}; }
    static Condition Below(std::string parameter, float value) { return {std::move(parameter), Test::Below, value}; }
    static Condition Trigger(std::string trigger) { return {std::move(trigger), Test::Trigger, 0}; }

    std::string parameter;
    Test test;
    float value;
};

/// The states of a kind of figure and the rules for moving between them, shared by all its `Animator`s. The first state
/// is the one they start in. States come before the rules that name them.
///
///     controller.State("Idle", idle).State("Walk", walk).Select("state", {{0, "Idle"}, {1, "Walk"}});
///     controller.Action("growl", growl);
class AnimatorController {
public:
    static constexpr float kDefaultFade = 0.2f; // seconds
    /// As the `from` of a transition: every other state.
    static constexpr std::string_view kAnyState = "";

    /// A clip, and the parameter value at which a blend shows nothing else.
    struct BlendClip {
        float at = 0;
        PoseClip clip;
    };

    struct StateInfo {
        std::string name;
        std::vector<BlendClip> clips;
        std::string blendParameter{};
        bool isAction = false;
    };

    struct Rule {
        std::optional<std::size_t> from; ///< None for any state.
        std::size_t to = 0;
        std::vector<Condition> conditions;
        float fade = 0;
        bool hasTrigger = false;
    };

    /// The controller kept under `key` for this run of the game; `build` fills it in the first time.
    static std::shared_ptr<const AnimatorController> Shared(const std::string& key,
                                                            const std::function<void(AnimatorController&)>& build);

    AnimatorController& State(std::string name, PoseClip clip);
    /// A state that mixes, in step, the two clips on either side of a parameter's value. Clips go in rising order.
    AnimatorController& Blend(std::string name, std::string parameter, std::vector<BlendClip> clips);
    /// A state, named like its trigger, that breaks into any other and plays once. Rules from any state wait for its
    /// end unless they have a trigger; then the first of them that holds picks the next state, or else the first state
    /// does.
    AnimatorController& Action(std::string trigger, PoseClip clip, float fade = kDefaultFade);
    /// Goes from any state to the one listed for the value of an integer parameter.
    AnimatorController& Select(const std::string& parameter, const std::vector<std::pair<int, std::string>>& states,
                               float fade = kDefaultFade);
    /// Goes from one state to another when all conditions hold; with no conditions, when the clip of `from` ends.
    AnimatorController& Transition(std::string_view from, std::string_view to, std::vector<Condition> conditions,
                                   float fade = kDefaultFade);

    const std::vector<StateInfo>& States() const { return states_; }
    const std::vector<Rule>& Rules() const { return rules_; }
    /// Throws for an unknown name.
    std::size_t StateIndex(std::string_view name) const;
    /// The samples of the clips, taken as they are needed.
    BakedPoses& Poses() const;

private:
    std::vector<StateInfo> states_;
    std::vector<Rule> rules_;
    mutable std::shared_ptr<BakedPoses> poses_;
};

} // namespace Engine
