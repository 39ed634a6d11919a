#pragma once

#include "content/kit/Model.h"

#include <optional>
#include <vector>

// What a gate has on the ground. It is all low or slim, so that the crowd is seen between it.
namespace Content {

/// Places across a gate, in its own x. Its ticket booth stands in the middle.
struct GatePlan {
    std::vector<float> lanes;
    float laneWidth = 0;
    std::vector<float> posts; ///< between the lanes
    std::optional<float> wayOut{};
    float halfSpan = 0; ///< to the middle of a foot of the arch
    Color color;
};

/// A carpet with arrows for each lane, and for the way out.
Model GateFloor(const GatePlan& plan);
/// The ticket booth and the posts.
Model GateBarriers(const GatePlan& plan);

} // namespace Content
