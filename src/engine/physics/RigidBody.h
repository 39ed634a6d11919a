#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

// Lets physics move its object, with the object's solid collider for a shape. A body is made for walking: physics never
// turns it, it slides along walls without friction, it does not slip on slopes and it keeps to the ground going down
// them. Between physics steps it is shown part of the way along, so that it moves smoothly at any frame rate. To put it
// somewhere else, set its object's position. Only bodies set off triggers.
class RigidBody : public Component {
public:
    float mass = 1.0f;
    Vec3 velocity{0}; // units a second

    // Pushes for the length of the next physics step.
    void AddForce(Vec3 force) { force_ += force; }
    // Whether the last physics step left it standing on something.
    bool IsSupported() const { return supported_; }

private:
    friend class BodyMotion;

    Vec3 force_{0};
    bool supported_ = false;
};

} // namespace Engine
