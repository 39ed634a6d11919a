#pragma once

#include "app/Prelude.h"

#include <functional>

/// The small ships that bring and fetch one visitor each. Each takes a course of its own over the open sea, and is
/// destroyed at its far end.
namespace TWGame::Ships {

/// Sails to the end of the pier at `wharfPoint` and away again, calling `land` at about the time it docks.
void Arrive(Object& parent, Vec3 wharfPoint, std::function<void()> land);
void Depart(Object& parent, Vec3 wharfPoint);

} // namespace TWGame::Ships
