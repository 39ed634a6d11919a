#pragma once

#include "engine/core/Random.h"

#include <string>

namespace Engine {

/// A new stream for making ids. It follows from the game's seed and the wall clock without drawing on the game's own
/// stream, so a replay makes the same ids and making one never changes the game.
Random IdRandom();

/// A random UUID as 32 lower-case hexadecimal digits.
std::string NewCompactUuid(Random& random);
std::string NewCompactUuid();

/// A random UUID in the groups 8-4-4-4-12.
std::string NewUuid();

} // namespace Engine
