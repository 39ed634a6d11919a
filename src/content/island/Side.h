#pragma once

#include "engine/core/Math.h"
#include "world/grounds/GroundTypes.h"

#include <array>

namespace Content::Island {

using TWGame::Side;

/// Clockwise from the north.
inline constexpr std::array kSides{Side::Up, Side::Right, Side::Down, Side::Left};

/// The turn about y, in degrees, that brings what was built on the north edge to this one.
constexpr float YawOf(Side side) {
    return 90.0F * static_cast<float>(side);
}

/// The side that many quarter turns further clockwise.
constexpr Side Turned(Side side, int quarters) {
    return static_cast<Side>((static_cast<int>(side) + quarters + 4) % 4);
}

/// From the middle of a tile toward the side, as x and z.
inline Engine::Vec2 Outward(Side side) {
    const std::array<Engine::Vec2, 4> directions{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    return directions[static_cast<int>(side)];
}

/// Where a point lies along the side, counted as x is on the north edge.
inline float Along(Side side, Engine::Vec2 point) {
    return glm::dot(point, Outward(Turned(side, 1)));
}

} // namespace Content::Island
