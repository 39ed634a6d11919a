#pragma once

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

namespace Content {

/// On the volume of a doorstep, beside its collider. The volume reaches `kDrawnReach` south of the doorstep, so that an
/// avatar drawn standing on the doorstep is on it; but while a pad on offer lies so near that the avatar could touch
/// both, such as a shop's next stage just south of its door, it keeps to the doorstep as drawn, and the pad has the
/// avatar to itself. A dig's volume reaches south of its mound in the same way.
class DoorstepReach : public Engine::Component {
public:
    struct Form {
        Engine::ColliderShape shape;
        Engine::Vec3 center{0};
    };

    DoorstepReach(Form drawn, Form reaching) : drawn_(std::move(drawn)), reaching_(std::move(reaching)) {}

    void Start() override;
    void FixedUpdate() override;

private:
    bool MayReach() const;

    Form drawn_;
    Form reaching_;
    bool reaches_ = true;
};

} // namespace Content
