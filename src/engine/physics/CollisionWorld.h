#pragma once

#include "engine/core/Ray.h"
#include "engine/physics/ContactBook.h"
#include "engine/physics/RayHit.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class CollisionProxy;
class LayerMatrix;

// Bullet's world, and the questions we ask of it. Triggers never enter its pair cache: a body looks for the triggers
// around it, so hundreds of idle volumes cost a step nothing.
class CollisionWorld {
public:
    explicit CollisionWorld(const LayerMatrix& layers);
    ~CollisionWorld();

    void Add(CollisionProxy& proxy);
    void Remove(CollisionProxy& proxy);
    void Moved(CollisionProxy& proxy);
    void Step(float seconds);

    // Appends the solids that a body leans on and the triggers that it is in.
    void FindTouches(const CollisionProxy& body, std::vector<ContactBook::Touch>& touches) const;
    // How far a body must sink to stand on something, if that is within `reach`; negative when it has sunk in.
    std::optional<float> GapToGround(const CollisionProxy& body, float reach) const;
    // Sweeps a sphere, or for a radius of 0 casts a ray. One hit for each collider, nearest first.
    std::vector<RayHit> Cast(const Ray& ray, float radius, float length, RayFilter filter) const;

private:
    struct Parts;

    const LayerMatrix& layers_;
    std::unique_ptr<Parts> parts_;
};

} // namespace Engine
