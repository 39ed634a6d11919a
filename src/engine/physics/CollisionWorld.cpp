/*
 * Runs Bullet's simulation and finds what touches a body, lies under it or is met by a cast. Each
 * native body's user pointer leads back to its proxy. Bullet pairs two solids only if one of them
 * is a body; triggers, ground and cast targets are found by asking the broadphase for the bounds
 * in a region and testing those candidates one by one. FindTouches also reads the contacts that
 * Step left behind, so it belongs after it.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/core/LibraryTime.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionProxy.h"
#include "engine/physics/LayerMatrix.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace Engine {
namespace {

// Bullet keeps contact points for shapes that are near but still apart; up to this gap they count
// as touching.
constexpr float kContactDistance = 0.02f;
// The search for the ground starts this far up, to find ground that a body has sunk into.
constexpr float kGroundProbeLift = 0.2f;
// The upward share of the normal of the steepest ground that holds a body. A capsule meets the edge of a step
// at a steep angle, so this also sets the highest step: four fifths of its radius.
constexpr float kMinGroundNormalY = 0.2f;
constexpr float kPenetrationRecovery = 0.8f;

CollisionProxy& ProxyOf(const btCollisionObject* object) {
    return *static_cast<CollisionProxy*>(object->getUserPointer());
}

CollisionProxy& ProxyOf(const btBroadphaseProxy* entry) {
    return ProxyOf(static_cast<const btCollisionObject*>(entry->m_clientObject));
}

bool Blocks(const LayerMatrix& layers, const CollisionProxy& a, const CollisionProxy& b) {
    return &a != &b && !a.Source().IsTrigger() && !b.Source().IsTrigger() && layers.Meet(a.Layer(), b.Layer());
}

// Meshes have no inside, so nothing overlaps them.
bool Overlaps(const btConvexShape& shape, const btTransform& pose, const btCollisionObject& other) {
    if (!other.getCollisionShape()->isConvex()) {
        return false;
    }
    const auto& otherShape = static_cast<const btConvexShape&>(*other.getCollisionShape());
    // The solver measures between cores, the shapes without their margins, and a sphere's core is
    // its centre. Two spheres of radius 0.5 with centres 0.9 apart overlap, as 0.9 <= 0.5 + 0.5.
    // When the cores themselves meet, `apart` is false.
    btGjkEpaSolver2::sResults cores{};
    const bool apart =
        btGjkEpaSolver2::Distance(&shape, pose, &otherShape, other.getWorldTransform(), btVector3(0, 1, 0), cores);
    return !apart || cores.distance <= shape.getMargin() + otherShape.getMargin();
}

// The cast is unchecked, so the proxy must have a box, sphere or capsule; a mesh must not come
// here.
const btConvexShape& ConvexShapeOf(const CollisionProxy& body) {
    return static_cast<const btConvexShape&>(*body.Native().getCollisionShape());
}

// Takes the place of Bullet's group and mask test. Two colliders that are not bodies never pair,
// so still scenery costs no contact work.
struct PairFilter : btOverlapFilterCallback {
    explicit PairFilter(const LayerMatrix& matrix) : layers(matrix) {}

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return (ProxyOf(a).Motion() || ProxyOf(b).Motion()) && Blocks(layers, ProxyOf(a), ProxyOf(b));
    }

    const LayerMatrix& layers;
};

struct Neighbours : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* entry) override {
        found.push_back(&ProxyOf(entry));
        return true;
    }

    std::vector<CollisionProxy*> found;
};

// Keeps the nearest hit of a sweep, among the surfaces that face upward enough.
struct SweepResult : btCollisionWorld::ClosestConvexResultCallback {
    explicit SweepResult(float minY) : ClosestConvexResultCallback({0, 0, 0}, {0, 0, 0}), minNormalY(minY) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normalInWorldSpace) override {
        if (hit.m_hitNormalLocal.y() < minNormalY) {
            // Handing back the old fraction leaves the sweep as long as it was, so a wall does not
            // hide the ground behind it.
            return m_closestHitFraction;
        }
        return ClosestConvexResultCallback::addSingleResult(hit, normalInWorldSpace);
    }

    float minNormalY;
};

void Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to, const CollisionProxy& target,
           SweepResult& result) {
    btRigidBody& native = target.Native();
    btCollisionWorld::objectQuerySingle(&shape, from, to, &native, native.getCollisionShape(),
                                        native.getWorldTransform(), result, 0.0f);
}

std::optional<RayHit> CastAt(const CollisionProxy& target, const btSphereShape& ball, const btTransform& from,
                             const btTransform& to) {
    btRigidBody& native = target.Native();
    const float length = from.getOrigin().distance(to.getOrigin());
    const auto hitOf = [&](const auto& result) -> std::optional<RayHit> {
        // A cast that starts inside a convex collider passes over it. For a ray the ball has
        // radius 0, so this tests its starting point.
        if (!result.hasHit() || Overlaps(ball, from, native)) {
            return std::nullopt;
        }
        return RayHit{&target.Source(), FromBullet(result.m_hitPointWorld),
                      FromBullet(result.m_hitNormalWorld.normalized()), result.m_closestHitFraction * length};
    };
    if (ball.getRadius() > 0.0f) {
        // The y of a unit normal is never below -1, so this lets every surface count.
        SweepResult result(-2.0f);
        Sweep(ball, from, to, target, result);
        return hitOf(result);
    }
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &native, native.getCollisionShape(), native.getWorldTransform(), result);
    return hitOf(result);
}

} // namespace

struct CollisionWorld::Parts {
    explicit Parts(const LayerMatrix& layers) : filter(layers) {}

    // Everything whose bounds reach into those of a shape on its way from one pose to another.
    std::vector<CollisionProxy*> Along(const btConvexShape& shape, const btTransform& from, const btTransform& to) {
        // Joins the bounds at the start with the same bounds moved by the travel, so both poses
        // must have the same rotation. Bounds from 0 to 1 and a travel of 3 give 0 to 4.
        btVector3 low;
        btVector3 high;
        shape.getAabb(from, low, high);
        const btVector3 travel = to.getOrigin() - from.getOrigin();
        low.setMin(low + travel);
        high.setMax(high + travel);
        Neighbours neighbours;
        broadphase.aabbTest(low, high, neighbours);
        return std::move(neighbours.found);
    }

    // The world needs the others while it is built and torn down, so it is declared last.
    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

CollisionWorld::CollisionWorld(const LayerMatrix& layers) : layers_(layers), parts_(std::make_unique<Parts>(layers)) {
    btDiscreteDynamicsWorld& world = parts_->world;
    // Bullet now refreshes the bounds of active objects only, so a resting collider that is moved
    // by its object depends on Moved.
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&parts_->filter);
    // Push bodies out of what they have sunk into without giving them speed.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
    world.getSolverInfo().m_erp2 = kPenetrationRecovery;
}

CollisionWorld::~CollisionWorld() = default;

// Bullet passes over a body without a shape and takes its bounds on entry, so shape and pose must
// be set before this.
void CollisionWorld::Add(CollisionProxy& proxy) {
    parts_->world.addRigidBody(&proxy.Native());
}

void CollisionWorld::Remove(CollisionProxy& proxy) {
    parts_->world.removeRigidBody(&proxy.Native());
}

void CollisionWorld::Moved(CollisionProxy& proxy) {
    parts_->world.updateSingleAabb(&proxy.Native());
}

void CollisionWorld::Step(float seconds) {
    // With 0 substeps Bullet simulates the whole time in one go and keeps no remainder.
    Service<LibraryTime>().Count([&] { parts_->world.stepSimulation(seconds, 0); });
}

void CollisionWorld::FindTouches(const CollisionProxy& body, std::vector<ContactBook::Touch>& touches) const {
    const btConvexShape& shape = ConvexShapeOf(body);
    const btTransform& pose = body.Native().getWorldTransform();
    // Triggers are in no pair, so they are searched for here, around where the body now stands.
    for (const CollisionProxy* other : parts_->Along(shape, pose, pose)) {
        if (other->Source().IsTrigger() && layers_.Meet(body.Layer(), other->Layer()) &&
            Overlaps(shape, pose, other->Native())) {
            touches.push_back({&body.Source(), &other->Source()});
        }
    }
    for (int i = 0; i < parts_->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& contacts = *parts_->dispatcher.getManifoldByIndexInternal(i);
        CollisionProxy* first = &ProxyOf(contacts.getBody0());
        CollisionProxy* second = &ProxyOf(contacts.getBody1());
        // A pair of bodies is reported once, by the first of them.
        if (!first->Motion()) {
            std::swap(first, second);
        }
        for (int point = 0; first == &body && point < contacts.getNumContacts(); ++point) {
            if (contacts.getContactPoint(point).getDistance() <= kContactDistance) {
                touches.push_back({&body.Source(), &second->Source()});
                break;
            }
        }
    }
}

std::optional<float> CollisionWorld::GapToGround(const CollisionProxy& body, float reach) const {
    const btConvexShape& shape = ConvexShapeOf(body);
    btTransform from = body.Native().getWorldTransform();
    btTransform to = from;
    from.getOrigin() += btVector3(0, kGroundProbeLift, 0);
    to.getOrigin() -= btVector3(0, reach, 0);
    // One result serves all the targets, so the nearest hit carries over from sweep to sweep.
    SweepResult result(kMinGroundNormalY);
    for (const CollisionProxy* other : parts_->Along(shape, from, to)) {
        if (Blocks(layers_, body, *other)) {
            Sweep(shape, from, to, *other, result);
        }
    }
    if (!result.hasHit()) {
        return std::nullopt;
    }
    // Takes the lift off again. With a reach of 0.3 the sweep is 0.5 long: a hit at fraction 0.6
    // is a gap of 0.1, at 0.4 the body just stands, and at 0.2 it has sunk in by 0.1.
    return result.m_closestHitFraction * (kGroundProbeLift + reach) - kGroundProbeLift;
}

std::vector<RayHit> CollisionWorld::Cast(const Ray& ray, float radius, float length, RayFilter filter) const {
    const btSphereShape ball(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.origin + ray.direction * length));
    std::vector<RayHit> hits;
    for (const CollisionProxy* target : parts_->Along(ball, from, to)) {
        if ((filter.layers >> target->Layer() & 1U) == 0 || (target->Source().IsTrigger() && !filter.triggers)) {
            continue;
        }
        if (std::optional<RayHit> hit = CastAt(*target, ball, from, to)) {
            hits.push_back(std::move(*hit));
        }
    }
    // The broadphase gives its candidates in no useful order, and Physics takes the front hit as
    // the nearest.
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

} // namespace Engine
