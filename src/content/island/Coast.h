#pragma once

#include "content/island/GroundPlan.h"
#include "content/island/Landscape.h"
#include "content/kit/Model.h"

#include <optional>
#include <vector>

// The edges of a tile. Each is built as the north edge, running along x, and then turned to its side.
namespace Content::Island {

/// How far a beach lies beyond its tile at the waterline.
inline constexpr float kBeachWidth = 1.9F;

/// A stretch of an edge.
struct Span {
    float from;
    float to;
};

/// `whole`, less the gap if there is one.
std::vector<Span> Without(Span whole, std::optional<Span> gap);

/// The turf's lip, the cliff down to the sea and its beach, with the corner at its right-hand end.
Shape BuildCliff(Model& model, const GroundPlan& ground, Side side);

/// Posts and rails standing on y = 0 along the x axis.
Shape BuildFence(Model& model, Span span, float height, const FenceColors& colors);

/// A plain ground's cliff and railing. The railing leaves a gap for a pier, a bridge or a slope.
Model CoastModel(const GroundPlan& ground, Side side);

} // namespace Content::Island
