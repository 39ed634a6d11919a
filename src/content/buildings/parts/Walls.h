#pragma once

#include "content/buildings/parts/Style.h"

#include <functional>

namespace Content::Buildings {

/// Builds something for a wall of that width, as if the wall stood on the x axis and faced +z.
using WallDressing = std::function<void(float width)>;

struct Building;

void AddWalls(Model& model, const Block& block, const Style& style);
/// Into the building's body, and solid where they are drawn.
void AddWalls(Building& building, const Block& block, const Style& style);

/// Dresses the block's front wall, and on a drum the two next to it.
void DressFront(Model& model, const Block& block, const WallDressing& dress);

/// Dresses its east and west walls.
void DressSides(Model& model, const Block& block, const WallDressing& dress);

} // namespace Content::Buildings
