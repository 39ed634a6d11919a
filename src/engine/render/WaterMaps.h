#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Image.h"

#include <span>

namespace Engine {

// The distance from the land over an area of the sea: 0 on land, 255 at kReach and beyond. It is kept as a square
// root, which leaves the finest steps for the foam. Rows run along z.
struct ShoreMap {
    static constexpr float kReach = 12;

    Image distances;
    Rect area;
};

ShoreMap MakeShoreMap(std::span<const Rect> land);

// A pattern that tiles. Red is a net of bright lines like sunlight through ripples, green and blue are unrelated
// smooth noise, the green coarser.
Image MakeRippleMap();

} // namespace Engine
