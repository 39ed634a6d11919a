#pragma once

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class CollisionProxy;

// Gives its object a shape that blocks rigid bodies and stops rays or, as a trigger, reports the bodies inside it. It
// follows its object wherever that is moved, turned, scaled or re-parented, and is gone while it is switched off or
// scaled to nothing.
class Collider : public Component {
public:
    enum class Kind { Solid, Trigger };

    explicit Collider(ColliderShape shape, Vec3 center = Vec3(0), Kind kind = Kind::Solid);
    ~Collider() override;

    const ColliderShape& Shape() const { return shape_; }
    Vec3 Center() const { return center_; }
    bool IsTrigger() const { return kind_ == Kind::Trigger; }
    Vec3 WorldCenter() const;

    void Reshape(ColliderShape shape, Vec3 center);

    void OnEnable() override;
    void OnDisable() override;

private:
    ColliderShape shape_;
    Vec3 center_;
    Kind kind_;
    std::unique_ptr<CollisionProxy> proxy_;
};

} // namespace Engine
