#pragma once

#include "content/island/GroundPlan.h"
#include "content/kit/Model.h"

#include <functional>
#include <map>
#include <string_view>

namespace Content::Island {

/// A plant, a rock or a piece of street furniture, as it is copied into a tile's mesh.
struct Scenery {
    /// `radius` is the ground it takes up; `solidRadius` the part of that which stops the avatar, or 0.
    Scenery(float radius, float solidRadius, const std::function<void(Model&)>& build);

    Model model;
    float radius;
    float solidRadius;
    float height;
    float reach; ///< of its widest part, such as a tree's crown
};

using SceneryKinds = std::map<std::string_view, Scenery>;

/// Throws for an unknown kind.
const Scenery& SceneryNamed(std::string_view kind);

/// Copies the scenery into `model`, standing at height `y`.
void Place(Model& model, const Placement& placement, float y);

// The kinds, a file to each family.
SceneryKinds Trees();
SceneryKinds Undergrowth();
SceneryKinds Rocks();
SceneryKinds Furniture();

/// A folded leaf that arches from the origin along +z: `size` is its width, the height of its middle and its length.
Shape Frond(Model& model, Vec3 size, float tipHeight, Color color);

/// A faceted lump with a flat underside, for foliage and for stone.
Shape Lump(Model& model, Vec3 size, Color color, int seed, int sides = 6);

} // namespace Content::Island
