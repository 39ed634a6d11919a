/*
 * Estimates a park's visitor flow from its unlocked constructions and stops: a planned arrival
 * rate, a cap from the places divided by the length of a visit, and a limit on those present, each
 * rounded up.
 */
#include "visitors/npc/VisitorCounts.h"

#include "engine/core/Saturate.h"

#include <cmath>

namespace TWGame {
namespace {

constexpr float kArrivalsPerBuilding = 0.1f;
constexpr float kPlacesPerBuilding = 0.55f;
constexpr float kSecondsPerStop = 35;

int Ceil(float value) {
    return Engine::Saturate<int>(std::ceil(value));
}

} // namespace

// The odd ten-thousandths keep a product that should be whole from being rounded up.
VisitorCounts VisitorCounts::For(int unlockedConstructions, int stops) {
    const auto buildings = static_cast<float>(unlockedConstructions);
    // For 20 constructions and 10 stops a visit lasts 390 seconds, so 6 arrivals a minute are
    // planned, 21 * 60 / 390 = 3.23 gives a cap of 4, and 21 visitors fit.
    const float visitSeconds = static_cast<float>(stops) * kSecondsPerStop + 40.0001f;
    return {
        .genNPCCountPerMin = Ceil(buildings * kArrivalsPerBuilding + 4 - 0.0001f),
        .genNPCCountLimitPerMin = Ceil((buildings * kPlacesPerBuilding + 10) * (60 / visitSeconds)),
        .maxNPCCount = Ceil(buildings * kPlacesPerBuilding + 9.9999f),
        .visitSeconds = visitSeconds,
    };
}

} // namespace TWGame
