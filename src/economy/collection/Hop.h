#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace TWGame {

/// How a thrown thing bursts out and bounces before it flies to the HUD. A hop lands up to `steps` steps away along
/// both x and z.
struct Hop {
    int steps;
    float rise;    // above where it started
    float height;  // of the arc
    float seconds; // in the air

    static constexpr float kStepsPerUnit = 20;

    /// Where the hop lands, from where it starts, in a direction of ±1 along x and z.
    Engine::Vec3 Reach(Engine::Vec2 direction, Engine::Random& random) const {
        const auto stepsX = static_cast<float>(random.Range(0, steps));
        const auto stepsZ = static_cast<float>(random.Range(0, steps));
        return {direction.x * stepsX / kStepsPerUnit, rise, direction.y * stepsZ / kStepsPerUnit};
    }
};

inline constexpr Hop kBurstHop{.steps = 70, .rise = 2, .height = 5, .seconds = 0.4f};
inline constexpr Hop kBounceHop{.steps = 30, .rise = 0, .height = 1, .seconds = 0.1f};

} // namespace TWGame
