#pragma once

#include "engine/core/Color.h"

#include <string_view>
#include <vector>

namespace Content::Island {

/// Kinds of scenery to scatter, by size. A kind that is listed twice comes up twice as often.
struct Flora {
    std::vector<std::string_view> tall;
    std::vector<std::string_view> middling;
    std::vector<std::string_view> low;
};

/// The ground cover of a park part or of a nest.
struct Terrain {
    Engine::Color turf;
    Engine::Color lightPatch;
    Engine::Color darkPatch;
    Flora flora;
};

/// The colours of a railing or a fence.
struct FenceColors {
    Engine::Color post;
    Engine::Color rail;
    Engine::Color cap;
};

/// The look of one park part.
struct Landscape {
    Terrain terrain;
    Engine::Color cliff;
    Engine::Color stratum; ///< the cliff's second colour
    Engine::Color beach;
    Engine::Color road;
    Engine::Color inlay; ///< the odd paving slab
    Engine::Color kerb;
    FenceColors railing;
};

/// The look of one kind of nest.
struct Habitat {
    Terrain terrain;
    FenceColors fence;
    bool flooded = false;
};

// Both throw for an unknown name.
const Landscape& LandscapeNamed(std::string_view name);
const Habitat& HabitatNamed(std::string_view name);

/// A nest's ground before it is upgraded: the landscape, dug up and run to seed.
Terrain Wilderness(const Landscape& landscape);

} // namespace Content::Island
