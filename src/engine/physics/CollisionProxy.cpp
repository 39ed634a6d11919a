/*
 * Keeps one Bullet body in step with a collider's object. Follow returns early if nothing has
 * changed; otherwise it rebuilds the shape for a new scale, takes over a new layer, copies the
 * pose and enters the world. What Bullet has cached for a body belongs to its old shape and layer,
 * so the proxy leaves the world before either changes.
 */
#include "engine/physics/CollisionProxy.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {
namespace {

// A collider thinner than this along any axis is as good as gone.
constexpr float kMinScale = 1e-3f;
// Turning an object makes its world scale wobble in the last digits, which is no reason for a new shape.
constexpr float kScaleTolerance = 1e-4f;

// Bullet's round shapes cannot be stretched, so a sphere takes the largest scale, and a capsule's
// radius the larger of x and z.
std::unique_ptr<btCollisionShape> MakeConvex(const ColliderShape& shape, Vec3 scale) {
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        return std::make_unique<btBoxShape>(ToBullet(box->size * scale * 0.5f));
    }
    const float width = std::max(scale.x, scale.z);
    if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        const float radius = capsule->radius * width;
        // Bullet counts a capsule's height without its caps. Radius 0.5 and height 2 at scale 1
        // give 2 - 2 * 0.5 = 1; at scale (3, 1, 3) the radius is 1.5, and 2 - 3 is raised to 0,
        // which leaves a sphere.
        return std::make_unique<btCapsuleShape>(radius, std::max(capsule->height * scale.y - 2.0f * radius, 0.0f));
    }
    return std::make_unique<btSphereShape>(std::get<SphereShape>(shape).radius * std::max(width, scale.y));
}

} // namespace

struct CollisionProxy::MeshData {
    btTriangleMesh triangles;
};

CollisionProxy::CollisionProxy(Collider& collider)
    : collider_(collider), native_(std::make_unique<btRigidBody>(0.0f, nullptr, nullptr)) {
    native_->setUserPointer(this);
    native_->setFriction(0.0f);
    const Ref<RigidBody> body = collider.GetObject().Get<RigidBody>();
    if (body && !collider.IsTrigger() && !std::holds_alternative<MeshShape>(collider.Shape())) {
        motion_.emplace(body, collider, *native_);
    }
}

CollisionProxy::~CollisionProxy() = default;

void CollisionProxy::Follow(CollisionWorld& world) {
    const Object& object = collider_.GetObject();
    const std::uint32_t pose = object.PoseVersion();
    // Without a shapeScale_ there is no shape yet or ForgetShape was called, which the pose
    // version would not tell.
    if (present_ && shapeScale_ && layer_ == object.Layer() && followedPose_ == pose) {
        return;
    }
    followedPose_ = pose;

    const Vec3 scale = object.WorldScale();
    if (std::min({scale.x, scale.y, scale.z}) < kMinScale) {
        Leave(world);
        return;
    }
    if (!shapeScale_ || glm::distance(*shapeScale_, scale) > kScaleTolerance) {
        Leave(world);
        BuildShape(scale);
    }
    // Bullet filters a pair when it forms, so a new layer counts only once the body enters again.
    if (layer_ != object.Layer()) {
        Leave(world);
        layer_ = object.Layer();
    }

    native_->setCenterOfMassTransform(btTransform(ToBullet(object.Rotation()), ToBullet(collider_.WorldCenter())));
    if (present_) {
        world.Moved(*this);
    } else {
        world.Add(*this);
        present_ = true;
    }
}

void CollisionProxy::Leave(CollisionWorld& world) {
    if (present_) {
        world.Remove(*this);
        present_ = false;
    }
}

void CollisionProxy::BuildShape(Vec3 scale) {
    if (std::holds_alternative<MeshShape>(collider_.Shape())) {
        BuildMesh(scale);
    } else {
        shape_ = MakeConvex(collider_.Shape(), scale);
    }
    native_->setCollisionShape(shape_.get());
    shapeScale_ = scale;
}

void CollisionProxy::BuildMesh(Vec3 scale) {
    const auto& [points, indices] = std::get<MeshShape>(collider_.Shape());
    if (indices.size() < 3) {
        shape_ = std::make_unique<btEmptyShape>();
        return;
    }
    auto mesh = std::make_unique<MeshData>();
    const auto corner = [&](std::size_t i) { return ToBullet(points.at(indices[i]) * scale); };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        mesh->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    shape_ = std::make_unique<btBvhTriangleMeshShape>(&mesh->triangles, true);
    // The shape points into the triangles without owning them, so the old mesh may go only now
    // that the old shape is gone.
    mesh_ = std::move(mesh);
}

} // namespace Engine
