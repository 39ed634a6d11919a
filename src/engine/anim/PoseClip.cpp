/*
 * Turns a clip's phase into smooth swings and weights for posing joints.
 */
#include "engine/anim/PoseClip.h"

#include <cmath>

namespace Engine {

float Wave(float phase) {
    return std::sin(2 * kPi * phase);
}

float Ramp(float phase, float from, float to) {
    // Tested first, so equal bounds give a step rather than a division by zero.
    if (phase <= from) {
        return 0;
    }
    return phase >= to ? 1 : glm::smoothstep(from, to, phase);
}

float Envelope(float phase, float from, float to, float edge) {
    return Ramp(phase, from, from + edge) * (1 - Ramp(phase, to - edge, to));
}

} // namespace Engine
