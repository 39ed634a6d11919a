#pragma once

#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"

#include <vector>

namespace Playtest {

/// Finds the avatar's way across the park. Unlike visitors the avatar is not bound to roads, so this bakes navigation
/// meshes of its own from whatever the avatar collides with.
class Wayfinder {
public:
    Wayfinder();

    /// The corners to make for, ending with `to` itself. Where it can, the way keeps out of the small trigger volumes
    /// that hold neither end: nobody wants to pay into a price board in passing. Dinosaurs move on, so they count only
    /// when asked for.
    std::vector<Engine::Vec3> Find(Engine::Vec3 from, Engine::Vec3 to, bool roundDinosaurs = false);

private:
    Engine::NavMesh careful_;
    Engine::NavMesh direct_;
};

} // namespace Playtest
