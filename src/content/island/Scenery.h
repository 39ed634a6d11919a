#pragma once

#include "content/island/GroundPlan.h"
#include "content/kit/Model.h"

#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace Content::Island {

/// An upright round part of a piece of scenery that stops the avatar: a trunk, a pole, the foot of a rock. It stands
/// inside what is drawn of that part at every height that the avatar's body meets, so that the avatar is stopped where
/// the part is drawn; a leaning trunk has it where the lean is least, and thinner.
struct Post {
    Vec2 at;      ///< in the model's x and z
    float radius; ///< no wider than the flats of the drawn part, which is faceted
    float height;
    float base = 0; ///< what it stands on, such as a ruin's slabs, which the avatar climbs
};

/// The height of a post round a foot that flares out, such as a volcano's: just higher than the avatar steps, so that
/// it is stopped there, and no higher, so that the post stands inside the flare.
inline constexpr float kFoot = 0.7F;

/// A plant, a rock or a piece of street furniture, as it is copied into a tile's mesh.
struct Scenery {
    /// `radius` is the ground it takes up; `posts` what of it stops the avatar, if anything.
    Scenery(float radius, std::vector<Post> posts, const std::function<void(Model&)>& build);

    Model model;
    float radius;
    std::vector<Post> posts;
    float height;
    float reach; ///< of its widest part, such as a tree's crown
};

using SceneryKinds = std::map<std::string_view, Scenery>;

/// Throws for an unknown kind.
const Scenery& SceneryNamed(std::string_view kind);

/// Copies the scenery into `model`, standing at height `y`.
void Place(Model& model, const Placement& placement, float y);

/// Where the posts of the scenery stand as it is placed, in the x and z of the placement, turned and scaled with it.
std::vector<Post> PostsOf(const Placement& placement);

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
