#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Pose.h"

namespace Engine {

/// A named moment of a clip, reported through `Component::OnAnimationEvent`.
struct PoseEvent {
    float phase = 0;
    std::string name;
};

/// One movement of a jointed model, written as a function of its phase, from 0 to 1. The function is sampled once, when
/// the clip is first seen on screen, so it may be as slow as it likes, but must depend on nothing except the phase.
///
///     PoseClip walk{.seconds = 0.8f, .pose = [](float phase, Pose& pose) {
///         pose["LegL"].rotation.x = 30 * Wave(phase);
///         pose["LegR"].rotation.x = 30 * Wave(phase + 0.5f);
///     }};
struct PoseClip {
    float seconds = 1;
    std::function<void(float phase, Pose& pose)> pose{};
    /// A clip that does not loop holds its last pose.
    bool loops = true;
    std::vector<PoseEvent> events{};
};

/// A sine with one period for each whole phase.
float Wave(float phase);

/// Rises smoothly from 0 at `from` to 1 at `to`, and is flat outside.
float Ramp(float phase, float from, float to);

/// Rises from 0 over the first `edge` after `from`, holds 1, and falls back to 0 over the last `edge` before `to`.
float Envelope(float phase, float from, float to, float edge);

} // namespace Engine
