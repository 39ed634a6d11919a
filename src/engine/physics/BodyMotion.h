#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class btRigidBody;

namespace Engine {

class Collider;
class CollisionProxy;
class CollisionWorld;
class RigidBody;

// Carries a rigid body through a physics step, keeps it on the ground, and shows it smoothly between steps. During the
// physics steps of a frame its object is at the true position; for the rest of the frame it trails by up to one step.
class BodyMotion {
public:
    BodyMotion(Ref<RigidBody> body, Collider& collider, btRigidBody& native);

    void BeforeStep();
    void AfterStep(CollisionWorld& world, const CollisionProxy& proxy);

    // `fraction` is how much of the next step has passed.
    void ShowBetweenSteps(float fraction);
    void ReturnToTruePosition();

private:
    void KeepToGround(CollisionWorld& world, const CollisionProxy& proxy);
    void NoticeTeleport();
    void Place(Vec3 position);

    Ref<RigidBody> body_;
    Collider& collider_;
    btRigidBody& native_;
    Vec3 previous_{0};
    Vec3 current_{0};
    Vec3 placed_{0};
};

} // namespace Engine
