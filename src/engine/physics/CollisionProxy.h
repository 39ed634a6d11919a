#pragma once

#include "engine/core/Math.h"
#include "engine/physics/BodyMotion.h"

#include <cstdint>
#include <memory>
#include <optional>

class btCollisionShape;
class btRigidBody;

namespace Engine {

class Collider;
class CollisionWorld;

// What stands for one collider in the collision world. It keeps its shape while the collider is switched off, so that
// switching a large mesh off and on costs little.
class CollisionProxy {
public:
    explicit CollisionProxy(Collider& collider);
    ~CollisionProxy();

    Collider& Source() const { return collider_; }
    int Layer() const { return layer_; }
    bool IsPresent() const { return present_; }
    // Null unless the collider is the shape of a rigid body.
    BodyMotion* Motion() { return motion_ ? &*motion_ : nullptr; }
    btRigidBody& Native() const { return *native_; }

    // Catches up with the collider's object, entering the world or leaving it as its scale demands.
    void Follow(CollisionWorld& world);
    void Leave(CollisionWorld& world);
    void ForgetShape() { shapeScale_.reset(); }

private:
    struct MeshData;

    void BuildShape(Vec3 scale);
    void BuildMesh(Vec3 scale);

    Collider& collider_;
    std::optional<BodyMotion> motion_;
    std::unique_ptr<MeshData> mesh_;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btRigidBody> native_;
    std::optional<Vec3> shapeScale_;
    std::uint32_t followedPose_ = 0;
    int layer_ = 0;
    bool present_ = false;
};

} // namespace Engine
