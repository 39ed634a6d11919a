#include "economy/collection/ScatterRandom.h"

#include "engine/core/Runtime.h"

namespace TWGame {
namespace {

/// Deals out the seeds, one to each stream.
struct ScatterSeeds {
    Engine::Random stream{Engine::Random(Engine::Service<Engine::Random>()).Bits() ^ 0x9E3779B97F4A7C15};
};

} // namespace

Engine::Random& ScatterRandom::Get() {
    if (!random_)
        random_.emplace(Engine::Service<ScatterSeeds>().stream.Bits());
    return *random_;
}

} // namespace TWGame
