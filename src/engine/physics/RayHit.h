#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Engine {

class Collider;

// Which colliders a ray or a cast sphere can meet.
struct RayFilter {
    std::uint32_t layers = ~0U; // bit n admits layer n
    bool triggers = true;
};

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float distance = 0.0f; // along the ray
};

} // namespace Engine
