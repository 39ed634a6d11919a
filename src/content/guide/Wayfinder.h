#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/RayHit.h"

#include <optional>
#include <vector>

namespace Content {

/// What stops the avatar and stays put: not the dinosaurs, which move on, nor the avatar itself.
Engine::RayFilter StandingSolids();

/// Finds the avatar's way across the park. Unlike visitors the avatar is not bound to roads, so this bakes navigation
/// meshes of its own from whatever the avatar collides with. The guide's chevrons and the scripted player both go by
/// it, so that the way shown is a way that can be walked.
class Wayfinder {
public:
    /// The avatar hops a fence, slowly. A way that is to be shown goes round fences where it can, as out of a nest by
    /// its gate, and where it cannot it hops as few as it can, as into the part of a nest not yet raised, in by the
    /// gate and over the fence of the part beside it; one to be walked at once goes over them. Where no way leads to
    /// the goal, one to be shown stops where it comes nearest, and one to be walked makes for the goal from there.
    explicit Wayfinder(bool isShown = false);

    /// The corners to make for, ending with `to` itself unless a way to be shown leads nowhere near. Where it can, the
    /// way keeps out of the small trigger volumes that hold neither end: nobody wants to pay into a price board in
    /// passing. Dinosaurs move on, so they count only when asked for.
    std::vector<Engine::Vec3> Find(Engine::Vec3 from, Engine::Vec3 to, bool roundDinosaurs = false);

    /// Bakes the meshes from what stands in the park now, for ways between about these ends: `Way` can then be asked
    /// again and again, as one end moves, until the park changes.
    void Bake(Engine::Vec3 from, Engine::Vec3 to, bool roundDinosaurs = false);
    /// The corners of the way as `Find` has them, on the meshes as last baked. A way to be shown keeps to the one shown
    /// last, as the avatar walks along it, unless another is clearly shorter.
    std::vector<Engine::Vec3> Way(Engine::Vec3 from, Engine::Vec3 to);
    /// Whether the meshes as last baked keep out of a volume that holds this point. A way from a point inside one
    /// would start from the nearest point outside it, behind the walker as often as not: bake again first.
    bool IsAvoiding(Engine::Vec3 point) const;

private:
    bool isShown_;
    Engine::NavMesh careful_; ///< round solids, fences and volumes
    Engine::NavMesh fenced_;  ///< round solids and fences, baked once a way needs it
    Engine::NavMesh direct_;  ///< round solids, and over fences where it must, the same
    std::vector<Engine::Vec3> solids_;
    std::vector<Engine::Vec3> fences_;
    std::vector<Engine::Rect> avoided_; ///< the ground over which each volume kept out of holds a point
    bool isFencedBaked_ = false;
    bool isDirectBaked_ = false;
    // The way to be shown as it was found last, from where it started, on the mesh that it was found on: kept to while
    // she walks along it.
    std::vector<Engine::Vec3> shown_;
    const Engine::NavMesh* shownOn_ = nullptr;
    Engine::Vec3 shownTo_{0};

    /// The way shown last, rejoined from here at one of its next corners, while she walks along it and unless the way
    /// `found` is clearly shorter.
    std::optional<Engine::NavPath> KeepToTheWayShown(const Engine::NavMesh& mesh, Engine::Vec3 from, Engine::Vec3 to,
                                                     const Engine::NavPath& found) const;
    /// From a fence that she stands in, the way `found` or a shorter one that sets out on another side of it.
    Engine::NavPath FromEitherSide(const Engine::NavMesh& mesh, Engine::Vec3 from, Engine::Vec3 to,
                                   Engine::NavPath found) const;
};

} // namespace Content
