#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/ContactBook.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/RayHit.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class CollisionProxy;
class CollisionWorld;

// The physics of the running game: Service<Physics>(). Every physics step it catches up with the colliders' objects,
// moves the rigid bodies and then delivers trigger and collision events. Rays see the colliders where the last step
// found them, and never hit the collider that they start in.
class Physics {
public:
    static constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};

    Physics();
    ~Physics();

    // Set it up before the colliders appear.
    LayerMatrix layers;

    std::optional<RayHit> Raycast(const Ray& ray, float length, RayFilter filter = {});
    // One hit for each collider, nearest first.
    std::vector<RayHit> RaycastAll(const Ray& ray, float length, RayFilter filter = {});
    std::optional<RayHit> SphereCast(const Ray& ray, float radius, float length, RayFilter filter = {});

private:
    friend class Collider;

    void Add(CollisionProxy& proxy);
    void Remove(CollisionProxy& proxy);
    void AdmitNewcomers();
    void Step();

    std::unique_ptr<CollisionWorld> world_;
    std::vector<CollisionProxy*> proxies_;
    std::vector<CollisionProxy*> newcomers_;
    std::vector<CollisionProxy*> bodies_;
    ContactBook contacts_;
};

} // namespace Engine
