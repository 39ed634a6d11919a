/*
 * Drives one Bullet body in steps and shows its object between them. BeforeStep hands over
 * velocity, force and gravity, and AfterStep reads the result back and holds the body to the
 * ground. AfterStep measures the move from where the object stands, so ReturnToTruePosition has to
 * undo ShowBetweenSteps before the next step.
 */
#include "engine/physics/BodyMotion.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

#include <btBulletDynamicsCommon.h>

#include <utility>

namespace Engine {
namespace {

// How far below a body the ground may be and still hold it, in units: on landing, and when it was already standing.
constexpr float kLandingReach = 0.02f;
constexpr float kClingingReach = 0.4f;

} // namespace

BodyMotion::BodyMotion(Ref<RigidBody> body, Collider& collider, btRigidBody& native)
    : body_(std::move(body)), collider_(collider), native_(native) {
    native_.setMassProps(body_->mass, btVector3(0, 0, 0));
    native_.setAngularFactor(0.0f);
    native_.setActivationState(DISABLE_DEACTIVATION);
    // Otherwise adding the body to a world would replace the gravity set for each step.
    native_.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

void BodyMotion::BeforeStep() {
    NoticeTeleport();
    body_->supported_ = body_->supported_ && body_->velocity.y <= 0.0f;
    // The ground carries the whole weight of a standing body, so that a frictionless one stays put on a slope.
    const Vec3 gravity = body_->supported_ ? Vec3(0) : Physics::kGravity;
    // Each force acts for one step and is then cleared: 10 on a mass of 2 adds 5 to the
    // acceleration.
    native_.setGravity(ToBullet(gravity + std::exchange(body_->force_, Vec3(0)) / body_->mass));
    native_.setLinearVelocity(ToBullet(body_->velocity));
}

void BodyMotion::AfterStep(CollisionWorld& world, const CollisionProxy& proxy) {
    const bool rising = body_->velocity.y > 0.0f;
    body_->velocity = FromBullet(native_.getLinearVelocity());
    if (!rising) {
        KeepToGround(world, proxy);
    }
    previous_ = current_;
    current_ += FromBullet(native_.getCenterOfMassPosition()) - collider_.WorldCenter();
    Place(current_);
}

void BodyMotion::KeepToGround(CollisionWorld& world, const CollisionProxy& proxy) {
    // A gap of 0.3 holds a standing body, which so follows the ground downhill, but does not catch
    // a falling one.
    const std::optional<float> gap = world.GapToGround(proxy, body_->supported_ ? kClingingReach : kLandingReach);
    body_->supported_ = gap.has_value();
    if (body_->supported_) {
        native_.translate(btVector3(0, -*gap, 0));
        body_->velocity.y = 0.0f;
    }
}

void BodyMotion::ShowBetweenSteps(float fraction) {
    NoticeTeleport();
    Place(Lerp(previous_, current_, fraction));
}

void BodyMotion::ReturnToTruePosition() {
    NoticeTeleport();
    Place(current_);
}

void BodyMotion::NoticeTeleport() {
    const Vec3 position = collider_.GetObject().Position();
    if (position != placed_) {
        // Both positions are reset, so that the object does not slide across the jump.
        previous_ = position;
        current_ = position;
        placed_ = position;
        body_->supported_ = false;
    }
}

void BodyMotion::Place(Vec3 position) {
    if (position != placed_) {
        collider_.GetObject().SetPosition(position);
        // Read back, so that any rounding by the object does not look like a teleport.
        placed_ = collider_.GetObject().Position();
    }
}

} // namespace Engine
