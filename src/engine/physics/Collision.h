#pragma once

namespace Engine {

class Collider;

// A rigid body and a solid touch; both are told who the other one is.
struct Collision {
    Collider& other;
};

} // namespace Engine
