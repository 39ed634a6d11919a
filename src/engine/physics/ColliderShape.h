#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <variant>
#include <vector>

// The shapes that a collider can have, measured in its object's own space.
namespace Engine {

struct BoxShape {
    Vec3 size{1};
};

struct SphereShape {
    float radius = 0.5f;
};

// Stands along y.
struct CapsuleShape {
    float radius = 0.5f;
    float height = 2.0f; // both caps included
};

// A surface that is solid from both sides. It has no inside, so it cannot be a trigger or a rigid body.
struct MeshShape {
    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices; // three to a triangle
};

using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

} // namespace Engine
