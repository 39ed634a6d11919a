/*
 * Pins both ends of the time share, then maps what lies between with one formula per curve.
 * Without the pins `OutExpo` would end at 1 - 2^-10, about 0.999, and leave a tween short.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

/// Makes `OutBack` overshoot by a tenth.
constexpr float kOvershoot = 1.70158f;

} // namespace

float ApplyEase(Ease ease, float t) {
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - left * left * left;
    case Ease::OutSine:
        return std::sin(t * std::numbers::pi_v<float> / 2);
    case Ease::InOutSine:
        return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::OutExpo:
        return 1 - std::exp2(-10 * t);
    case Ease::OutBack:
        // The bracket turns positive near the end and lifts the result above 1: at t = 0.5 it is 1
        // + 0.25 * 0.351, about 1.088.
        return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    }
    return t;
}

} // namespace Engine
