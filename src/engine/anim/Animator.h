#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationRoster.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Runs an `AnimatorController` for one figure and poses the objects below it. States, times and events always advance,
/// but a figure drawn by a `JointedRenderer` is posed only while it is being drawn. From the moment a transition
/// starts, the current state is the one it leads to. The components of its object get `OnAnimationEvent` for each
/// `PoseEvent`, and `OnAnimatorMove` after every step: the moment for a controller to move the figure's body.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetFloat(std::string_view name, float value);
    /// Moves the parameter towards the value, about two thirds of the way in `dampSeconds`.
    void SetFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds);
    float GetFloat(std::string_view name) const;
    /// Takes effect at once. A trigger that no rule wants by the end of the next animation step is forgotten.
    void SetTrigger(std::string_view name);

    /// Cuts to a state, so many loops into it.
    void Play(std::string_view state, float normalizedTime = 0);

    const std::string& StateName() const { return CurrentState().name; }
    bool IsInState(std::string_view name) const { return StateName() == name; }
    bool StateLoops() const { return CurrentState().clips.front().clip.loops; }
    /// Clip lengths played in the current state: 2.5 is half-way through the third loop.
    float NormalizedTime() const { return static_cast<float>(current_.time); }

    /// Puts the joints in place now, drawn or not.
    void ApplyPose();

    float speed = 1;
    /// For a figure whose joints the game reads even when nobody sees it.
    bool alwaysPose = false;

    /// With the state's name, each time its clip starts or starts over.
    Event<const std::string&> onClipStarted;

    void OnEnable() override;

private:
    /// A state as it plays, or fades out.
    struct Playback {
        std::size_t state = 0;
        double time = 0; ///< In clip lengths.
        float weight = 1;
    };

    /// The one or two clips that a state shows: `first`, and `share` of the one after it.
    struct ClipMix {
        std::size_t first = 0;
        float share = 0;
    };

    friend class AnimationRoster<Animator>;

    bool Animate(float seconds);
    void WatchRenderers(Object& object);
    void PoseForDrawing();

    const AnimatorController::StateInfo& CurrentState() const { return controller_->States()[current_.state]; }
    bool Holds(const AnimatorController::Rule& rule) const;
    void FollowRules();
    void LeaveAction();
    void Enter(std::size_t state, float fade);
    ClipMix MixOf(const Playback& playback) const;
    void Advance(Playback& playback, float seconds) const;
    void AdvanceFade(float seconds);
    void RaiseEvents(double from, double to);
    void AddToPose(std::vector<JointPose>& pose, const Playback& playback, float weight) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, float, std::less<>> parameters_;
    std::vector<std::string> triggers_;
    Playback current_;
    /// Their weights add up to one and share what the current state leaves.
    std::vector<Playback> fading_;
    float fadeSeconds_ = 0;
    Skeleton skeleton_;
    bool onRoster_ = false;
    bool hasStepped_ = false;
    bool posesOnDemand_ = false;
    bool drawnSinceStep_ = false;
    bool poseIsFresh_ = false;
};

} // namespace Engine
