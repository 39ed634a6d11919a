#pragma once

#include "content/island/Coast.h"
#include "content/island/GroundPlan.h"
#include "content/kit/Model.h"

#include <vector>

// What closes a nest in. All of it is for grounds that belong to a nest.
namespace Content::Island {

inline constexpr float kFenceLine = kHalfTile - 0.4F; ///< from the middle of the tile
inline constexpr float kFenceHeight = 1.7F;

/// The sides that do not lead on to more of the same nest.
std::vector<Side> OuterSides(const GroundPlan& ground);

/// The stretches of a side that are fenced: all of it, but for a gateway.
std::vector<Span> FenceSpans(const GroundPlan& ground, Side side);

/// The fence of one side, with its gateway; round a flooded nest, a tiled wall.
void BuildEnclosure(Model& model, const GroundPlan& ground, Side side);

/// The surface of a flooded nest.
Model PoolWaterModel(const GroundPlan& ground);

} // namespace Content::Island
