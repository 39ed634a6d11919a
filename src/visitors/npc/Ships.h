#pragma once

#include "app/Prelude.h"

#include <functional>

namespace TWGame {
class LinerCall;
}

/// The small ships that bring and fetch one visitor each. Each takes a course of its own over the open sea, and is
/// destroyed at its far end. They give way to the liner, and lie at a berth one at a time: a ship whose berth is taken
/// waits for it.
namespace TWGame::Ships {

/// Sails to the end of the pier at `wharfPoint` and away again, calling `land` at about the time it docks (later when
/// it had to wait).
void Arrive(Object& parent, const LinerCall& liner, Vec3 wharfPoint, std::function<void()> land);
void Depart(Object& parent, const LinerCall& liner, Vec3 wharfPoint);

} // namespace TWGame::Ships
