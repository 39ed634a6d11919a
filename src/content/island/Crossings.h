#pragma once

#include "content/island/GroundPlan.h"
#include "content/kit/Model.h"

#include <vector>

// The ways that leave the level: piers, bridges and slopes. All of them run north and south.
namespace Content::Island {

/// A strip of floor whose height changes along z.
struct Deck {
    Rect area;
    std::vector<Vec2> profile; ///< z and height at each bend, from south to north

    float HeightAt(float z) const;
};

/// For a ground that has a pier.
Deck PierOf(const GroundPlan& quay);
/// For a bridge or a slope.
Deck DeckOf(const GroundPlan& ground);

void BuildPier(Model& model, const GroundPlan& quay);
void BuildBridge(Model& model, const GroundPlan& ground);
void BuildSlope(Model& model, const GroundPlan& ground);

} // namespace Content::Island
