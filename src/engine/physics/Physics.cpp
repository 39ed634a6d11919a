/*
 * Hooks the collision world into the frame: bodies return to their true positions, steps run, and
 * the bodies are then shown between steps. A collider that is switched on waits in newcomers_
 * until the next step or cast and then moves to proxies_; one with a motion is in bodies_ from the
 * start. The lists hold plain pointers, so Remove clears a proxy from all three.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/CollisionProxy.h"
#include "engine/physics/CollisionWorld.h"

#include <utility>

namespace Engine {
namespace {

std::optional<RayHit> Nearest(const std::vector<RayHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

} // namespace

// world_ keeps a reference to `layers`, which is declared first and so outlives it.
Physics::Physics() : world_(std::make_unique<CollisionWorld>(layers)) {
    Runtime& runtime = Runtime::Current();
    runtime.On(Phase::Input, [this] {
        for (CollisionProxy* body : bodies_) {
            body->Motion()->ReturnToTruePosition();
        }
    });
    runtime.On(Phase::Physics, [this] { Step(); });
    runtime.On(Phase::Update, [this, &clock = runtime.Clock()] {
        for (CollisionProxy* body : bodies_) {
            // With half a step's time not yet simulated, the fraction is 0.5.
            body->Motion()->ShowBetweenSteps(static_cast<float>(clock.unsimulated) / Time::kFixedDelta);
        }
    });
}

Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, RayFilter filter) {
    return Nearest(RaycastAll(ray, length, filter));
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float length, RayFilter filter) {
    // Without this a cast would miss colliders switched on since the last step.
    AdmitNewcomers();
    return world_->Cast(ray, 0.0f, length, filter);
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float length, RayFilter filter) {
    AdmitNewcomers();
    return Nearest(world_->Cast(ray, radius, length, filter));
}

// A new collider enters the world only when it is next needed: its creator may still be about to put it in place.
void Physics::Add(CollisionProxy& proxy) {
    newcomers_.push_back(&proxy);
    if (proxy.Motion()) {
        bodies_.push_back(&proxy);
    }
}

void Physics::Remove(CollisionProxy& proxy) {
    proxy.Leave(*world_);
    contacts_.Forget(proxy.Source());
    std::erase(newcomers_, &proxy);
    std::erase(proxies_, &proxy);
    std::erase(bodies_, &proxy);
}

void Physics::AdmitNewcomers() {
    for (CollisionProxy* proxy : std::exchange(newcomers_, {})) {
        proxies_.push_back(proxy);
        proxy->Follow(*world_);
    }
}

void Physics::Step() {
    AdmitNewcomers();
    for (CollisionProxy* proxy : proxies_) {
        proxy->Follow(*world_);
    }
    for (CollisionProxy* body : bodies_) {
        body->Motion()->BeforeStep();
    }
    world_->Step(Time::kFixedDelta);

    std::vector<ContactBook::Touch> touches;
    for (CollisionProxy* body : bodies_) {
        // A body scaled to nothing yields no touches, so its old ones end as exits.
        if (body->IsPresent()) {
            body->Motion()->AfterStep(*world_, *body);
            world_->FindTouches(*body, touches);
        }
    }
    // Events wait until the loop is over, since a listener may switch a collider off and so change
    // bodies_.
    contacts_.Report(std::move(touches));
}

} // namespace Engine
