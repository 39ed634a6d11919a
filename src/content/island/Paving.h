#pragma once

#include "content/island/GroundPlan.h"
#include "content/island/Landscape.h"
#include "content/kit/Model.h"

// What lies flat on top of a tile.
namespace Content::Island {

/// A rectangle that faces up.
Shape LayPatch(Model& model, const Rect& area, float y, Color color);

/// A whole tile of ground cover at height `y`, with lighter and darker patches just above it.
void LayTurf(Model& model, const Terrain& terrain, float y, int seed);

/// The ground's roads, as one paved area with a kerb wherever it meets the turf.
void LayRoads(Model& model, const GroundPlan& ground, const Landscape& landscape);

/// Levelled gravel with chalked corners where a building will stand, unless it stands across a road.
void LayPlots(Model& model, const GroundPlan& ground, const Landscape& landscape);

} // namespace Content::Island
