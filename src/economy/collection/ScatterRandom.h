#pragma once

#include "engine/core/Random.h"

#include <optional>

namespace TWGame {

/// The random stream of one thing that scatters what it throws. Each has its own, so that no two scatter alike, yet the
/// same game scatters the same way every time. Its seed comes from a copy of the game's stream, which stays untouched.
class ScatterRandom {
public:
    /// Takes the seed on first use; a component does that when it starts.
    Engine::Random& Get();

private:
    std::optional<Engine::Random> random_;
};

} // namespace TWGame
