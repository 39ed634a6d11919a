/*
 * Plays a controller's states on a figure. Each step follows the rules to choose a state, advances
 * its time and any fade, raises the events passed on the way, and then poses the skeleton if
 * needed. Time is counted in plays of the clip, so 2.25 is a quarter into the third play. States
 * being left stay in a list and are mixed in until the fade ends. A figure that was not drawn
 * since the last step is posed only when a renderer asks for it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/anim/BakedPoses.h"
#include "engine/render/JointedRenderer.h"
#include "engine/scene/Object.h"

namespace Engine {

using Rule = AnimatorController::Rule;

namespace {

/// A fading state with less weight than this is dropped.
constexpr float kFaintestWeight = 0.005f;

} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {
    // State 0 is the fallback of LeaveAction, so there must be at least one state.
    if (!controller_ || controller_->States().empty()) {
        throw std::invalid_argument("an animator needs a controller with a state");
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto found = parameters_.find(name); found != parameters_.end()) {
        found->second = value;
    } else {
        parameters_.emplace(name, value);
    }
}

void Animator::SetFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds) {
    // Closes a share of the gap that depends on elapsed time and not on the number of frames. When
    // deltaSeconds equals dampSeconds the value moves about 63% of the way. Without damping it is
    // set at once, which also avoids dividing by zero.
    SetFloat(name, dampSeconds > 0 ? Lerp(GetFloat(name), value, 1 - std::exp(-deltaSeconds / dampSeconds)) : value);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger is held once however often it is set. The rules are followed at once; if none uses
    // it, it gets one more chance in the next step and is then dropped.
    std::erase(triggers_, name);
    triggers_.emplace_back(name);
    FollowRules();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Enter(controller_->StateIndex(state), 0);
    // Set after Enter, which replaces the whole playback.
    current_.time = normalizedTime;
}

void Animator::OnEnable() {
    // The roster drops a component that stops running, so it must be added again whenever it is
    // enabled.
    AnimationRoster<Animator>::Add(*this);
}

bool Animator::Animate(float seconds) {
    if (!std::exchange(hasStepped_, true)) {
        WatchRenderers(GetObject());
    }
    FollowRules();
    triggers_.clear();

    // Taken after the rules, so that the span for events begins in the state just entered and not
    // in the one left.
    const double before = current_.time;
    Advance(current_, seconds * speed);
    AdvanceFade(seconds);
    RaiseEvents(before, current_.time);

    // A figure in view is posed here, so that what it carries is in place before the drawing begins.
    poseIsFresh_ = false;
    // Without a renderer to ask for the pose, nothing would ever apply it later, so it is applied
    // on every step.
    if (std::exchange(drawnSinceStep_, false) || alwaysPose || !posesOnDemand_) {
        ApplyPose();
    }
    GetObject().Notify(&Component::OnAnimatorMove);
    return true;
}

// The states.

bool Animator::Holds(const Rule& rule) const {
    // A rule without conditions waits until the clip has played through once.
    if (rule.conditions.empty()) {
        return current_.time >= 1;
    }
    return std::ranges::all_of(rule.conditions, [this](const Condition& condition) {
        switch (condition.test) {
        case Condition::Test::Equals:
            return GetFloat(condition.parameter) == condition.value;
        case Condition::Test::Above:
            return GetFloat(condition.parameter) > condition.value;
        case Condition::Test::Below:
            return GetFloat(condition.parameter) < condition.value;
        case Condition::Test::Trigger:
            return std::ranges::count(triggers_, condition.parameter) > 0;
        }
        return false;
    });
}

void Animator::FollowRules() {
    const bool inAction = CurrentState().isAction;
    const auto applies = [&](const Rule& rule) {
        // A rule with a starting state applies only there. One without applies anywhere if it has
        // a trigger, but otherwise may not interrupt an action.
        const bool leavesHere = rule.from ? rule.from == current_.state : rule.hasTrigger || !inAction;
        // An action that is asked for again plays on; starting over each time would make it stutter.
        const bool changesState = rule.to != current_.state || (inAction && current_.time >= 1);
        return leavesHere && changesState && Holds(rule);
    };
    const auto& rules = controller_->Rules();
    // Rules with triggers come before all others, wherever they stand in the list; within each
    // kind the first that applies wins.
    auto chosen = std::ranges::find_if(rules, [&](const Rule& rule) { return rule.hasTrigger && applies(rule); });
    if (chosen == rules.end()) {
        chosen = std::ranges::find_if(rules, [&](const Rule& rule) { return !rule.hasTrigger && applies(rule); });
    }
    if (chosen != rules.end()) {
        for (const Condition& condition : chosen->conditions) {
            // The triggers are used up, so that one request causes one change of state.
            std::erase(triggers_, condition.parameter);
        }
        Enter(chosen->to, chosen->fade);
    } else if (inAction && current_.time >= 1) {
        LeaveAction();
    }
}

void Animator::LeaveAction() {
    const auto& rules = controller_->Rules();
    const auto resting =
        std::ranges::find_if(rules, [this](const Rule& rule) { return !rule.from && !rule.hasTrigger && Holds(rule); });
    // A finished action returns to the first general rule that holds now, or else to state 0.
    Enter(resting == rules.end() ? 0 : resting->to, AnimatorController::kDefaultFade);
}

void Animator::Enter(std::size_t state, float fade) {
    // Before the first step no pose has been shown, so there is nothing to fade from.
    const bool fades = fade > 0 && hasStepped_;
    for (Playback& playback : fading_) {
        // Keeps the weights of the fading states adding up to about 1. If the current state had
        // reached 0.25 over an older one at 1, the older drops to 0.75 and the current joins the
        // list with 0.25.
        playback.weight *= 1 - current_.weight;
    }
    fading_.push_back(current_);
    std::erase_if(fading_, [fades](const Playback& playback) { return !fades || playback.weight < kFaintestWeight; });
    current_ = {.state = state, .weight = fades ? 0.0f : 1.0f};
    fadeSeconds_ = fade;
}

// Time.

Animator::ClipMix Animator::MixOf(const Playback& playback) const {
    const auto& state = controller_->States()[playback.state];
    const float value = state.clips.size() > 1 ? GetFloat(state.blendParameter) : 0;
    for (std::size_t i = 0; i + 1 < state.clips.size(); ++i) {
        // The clips must be in ascending order of their positions. With clips at 0, 2 and 6, a
        // value of 3 gives the second clip with a share of 0.25 for the third. From the last
        // position on, the last clip plays alone.
        if (value < state.clips[i + 1].at) {
            return {i, InverseLerp(state.clips[i].at, state.clips[i + 1].at, value)};
        }
    }
    return {state.clips.size() - 1, 0};
}

void Animator::Advance(Playback& playback, float seconds) const {
    const auto& clips = controller_->States()[playback.state].clips;
    const auto [first, share] = MixOf(playback);
    // Blended clips share one time and so stay in step: clips of 1 and 0.6 seconds mixed equally
    // take 0.8 seconds. The next clip is read only when it has a share, because the last one has
    // no successor.
    const float length = Lerp(clips[first].clip.seconds, clips[share > 0 ? first + 1 : first].clip.seconds, share);
    // A clip without length counts as played through in one step, so rules that wait for its end
    // can still go on.
    playback.time += length > 0 ? seconds / length : 1;
}

void Animator::AdvanceFade(float seconds) {
    // Enter gives a state full weight when its fade is not positive, so the division below never
    // meets a zero. The cap at exactly 1 makes the comparison reliable.
    if (current_.weight == 1) {
        return;
    }
    current_.weight = std::min(current_.weight + seconds / fadeSeconds_, 1.0f);
    if (current_.weight == 1) {
        fading_.clear();
    }
    for (Playback& playback : fading_) {
        Advance(playback, seconds * speed);
    }
}

void Animator::RaiseEvents(double from, double to) {
    const auto& state = CurrentState();
    const auto [first, share] = MixOf(current_);
    // Only the clip with the greater share raises events, so that two blended clips do not both
    // report the same moment.
    const PoseClip& clip = state.clips[share > 0.5f ? first + 1 : first].clip;
    const auto passed = [&](double phase) {
        // Finds the first time at or after the start when the phase comes round. For a step from
        // 1.9 to 2.1, phase 0 falls at 2 and is passed, while phase 0.5 falls at 2.5 and is not.
        // The end is excluded, so the next step can raise what lies exactly on it without a
        // repeat.
        const double next = clip.loops ? std::ceil(from - phase) + phase : phase;
        return next >= from && next < to;
    };
    if (passed(0)) {
        onClipStarted(state.name);
    }
    for (const PoseEvent& event : clip.events) {
        if (passed(event.phase)) {
            GetObject().Notify([&event](Component& component) { component.OnAnimationEvent(event.name); });
        }
    }
}

// The pose.

void Animator::WatchRenderers(Object& object) {
    if (auto* renderer = object.Get<JointedRenderer>()) {
        // The renderer may outlive the animator, so the callback holds a reference that it tests
        // before use.
        renderer->beforePose = [self = Ref<Animator>(this)] {
            if (self) {
                self->PoseForDrawing();
            }
        };
        posesOnDemand_ = true;
    }
    for (Object* child : object.Children()) {
        // A child with an animator of its own is left to that one, along with everything below it.
        if (!child->Get<Animator>()) {
            WatchRenderers(*child);
        }
    }
}

void Animator::PoseForDrawing() {
    drawnSinceStep_ = true;
    // Several renderers may ask within one step, but the pose is worked out once.
    if (!poseIsFresh_) {
        ApplyPose();
    }
}

void Animator::ApplyPose() {
    std::vector<JointPose>& pose = skeleton_.BeginPose();
    const float weight = Ramp(current_.weight, 0, 1);
    AddToPose(pose, current_, weight);
    for (const Playback& playback : fading_) {
        // The fading states share what the current one leaves: at a ramped weight of 0.3 they are
        // scaled by 0.7.
        AddToPose(pose, playback, playback.weight * (1 - weight));
    }
    skeleton_.ApplyPose(GetObject(), controller_->Poses().JointNames());
    poseIsFresh_ = true;
}

void Animator::AddToPose(std::vector<JointPose>& pose, const Playback& playback, float weight) const {
    const auto add = [&](const PoseClip& clip, float clipWeight) {
        // A looping clip uses only the fraction of its time, so 2.25 becomes 0.25.
        const double phase = clip.loops ? playback.time - std::floor(playback.time) : playback.time;
        controller_->Poses().AddTo(pose, clip, static_cast<float>(phase), clipWeight);
    };
    const auto& clips = controller_->States()[playback.state].clips;
    const auto [first, share] = MixOf(playback);
    add(clips[first].clip, weight * (1 - share));
    if (share > 0) {
        add(clips[first + 1].clip, weight * share);
    }
}

} // namespace Engine
