#pragma once

#include <algorithm>

namespace TWGame {

/// How many visitors a park of a given size draws and holds.
struct VisitorCounts {
    /// `stops` are the buildings and nests that can be visited.
    static VisitorCounts For(int unlockedConstructions, int stops);

    int RealityPerMin() const { return std::min(genNPCCountPerMin, genNPCCountLimitPerMin); }

    int genNPCCountPerMin = 0;      ///< planned arrivals
    int genNPCCountLimitPerMin = 0; ///< arrivals that the park can hold
    int maxNPCCount = 0;            ///< regular visitors at once
    float visitSeconds = 0;         ///< the expected length of a visit
};

} // namespace TWGame
