/*
 * Ties a collider to physics: the first enabling makes a proxy that later ones use again, and
 * Physics holds plain pointers to it, so it must be removed before the collider dies.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/CollisionProxy.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

#include <stdexcept>
#include <utility>

namespace Engine {

Collider::Collider(ColliderShape shape, Vec3 center, Kind kind)
    : shape_(std::move(shape)), center_(center), kind_(kind) {
    if (IsTrigger() && std::holds_alternative<MeshShape>(shape_)) {
        throw std::invalid_argument("A mesh cannot be a trigger");
    }
}

Collider::~Collider() {
    // At quit a running collider ends without being switched off.
    if (IsRunning()) {
        Service<Physics>().Remove(*proxy_);
    }
}

Vec3 Collider::WorldCenter() const {
    return GetObject().ToWorld(center_);
}

void Collider::Reshape(ColliderShape shape, Vec3 center) {
    shape_ = std::move(shape);
    center_ = center;
    // The proxy builds the new shape the next time it follows the object.
    if (proxy_) {
        proxy_->ForgetShape();
    }
}

void Collider::OnEnable() {
    // The proxy looks for the object's RigidBody once, as it is made.
    if (!proxy_) {
        proxy_ = std::make_unique<CollisionProxy>(*this);
    }
    Service<Physics>().Add(*proxy_);
}

void Collider::OnDisable() {
    Service<Physics>().Remove(*proxy_);
}

} // namespace Engine
