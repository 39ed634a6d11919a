/*
 * Keeps each object's local pose and works out its world pose on demand. The local setters mark
 * the object and its subtree stale, and WorldMatrix rebuilds from the parent's matrix when next
 * asked. World setters turn their value into the parent's space and go through the local ones.
 */
#include "engine/scene/Object.h"

#include <utility>

namespace Engine {

Object& Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position)
        InvalidatePose();
    return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation_, rotation) != rotation)
        InvalidatePose();
    return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale)
        InvalidatePose();
    return *this;
}

// All below a stale object is stale already, so a figure that nobody looks at costs nothing to move.
void Object::InvalidatePose() {
    if (std::exchange(poseStale_, true))
        return;
    for (Object* child : children_)
        child->InvalidatePose();
}

const Mat4& Object::WorldMatrix() const {
    if (poseStale_) {
        const Mat4 local = Compose(localPosition_, localRotation_, localScale_);
        // The parent is brought up to date first, so a fresh object has only fresh ancestors.
        // InvalidatePose relies on this when it stops at a stale object.
        worldMatrix_ = parent_ ? parent_->WorldMatrix() * local : local;
        poseStale_ = false;
        ++poseVersion_;
    }
    return worldMatrix_;
}

std::uint32_t Object::PoseVersion() const {
    // The version rises only when the matrix is rebuilt, so a pending change must be settled
    // before it is read.
    WorldMatrix();
    return poseVersion_;
}

Quat Object::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

Vec3 Object::WorldScale() const {
    const Mat4& matrix = WorldMatrix();
    // The lengths of the matrix's axes, so a mirrored, negative scale comes out positive.
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

Object& Object::SetPosition(Vec3 position) {
    return SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
    return SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * rotation) : rotation);
}

Object& Object::LookAt(Vec3 target) {
    const Vec3 direction = Normalized(target - Position());
    return direction == Vec3(0) ? *this : SetRotation(LookRotation(direction));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // Axes with a zero determinant have no inverse, so each point then maps to the origin.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (worldPoint - Position());
}

} // namespace Engine
