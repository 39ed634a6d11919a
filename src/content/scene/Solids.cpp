/*
 * Builds the unseen children that give a scene its collision, triggers and walkable floors. Each
 * function adds one child to the parent, hangs a single collider or NavFloor on it and returns it,
 * so a caller can go on to set its tag or layer, as AddFence does with a solid box. Posts too low
 * for a capsule get a prism mesh from Drum.
 */
#include "content/scene/Solids.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "engine/nav/NavFloor.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

#include <cmath>
#include <utility>

namespace Content {

using namespace Engine;
using namespace TWGame;

Object& AddVolume(Object& parent, std::string name, std::string_view tag, Vec3 center, Vec3 size) {
    Object& volume = parent.AddChild(std::move(name), center).SetTag(tag).SetLayer(Layers::kVolume);
    volume.Add<Collider>(BoxShape{size}, Vec3(0), Collider::Kind::Trigger);
    return volume;
}

Object& AddSolidBox(Object& parent, std::string name, Vec3 center, Vec3 size) {
    Object& solid = parent.AddChild(std::move(name), center);
    solid.Add<Collider>(BoxShape{size});
    return solid;
}

namespace {

constexpr int kDrumSides = 16;

/// The walls and the top of an upright prism whose flats lie `radius` from its axis.
MeshShape Drum(float radius, float height) {
    // The corners lie farther out than the flats: for a radius of 1, at about 1.02.
    const float corner = radius / std::cos(kPi / kDrumSides);
    MeshShape drum;
    for (int side = 0; side < kDrumSides; ++side) {
        const float angle = 2 * kPi * static_cast<float>(side) / kDrumSides;
        const Vec3 out(corner * std::cos(angle), 0, corner * std::sin(angle));
        drum.points.insert(drum.points.end(), {out, out + kUp * height});
    }
    // The middle of the top comes after the 16 pairs, at index 32.
    drum.points.push_back(kUp * height);
    const auto top = static_cast<std::uint32_t>(drum.points.size() - 1);
    for (std::uint32_t side = 0; side < kDrumSides; ++side) {
        const std::uint32_t low = 2 * side;
        // Points come in pairs, low at even indices and high at odd; the remainder joins side 15
        // (low 30) back to 0.
        const std::uint32_t next = 2 * ((side + 1) % kDrumSides);
        // Two triangles of wall and one of the top: side 0 gives 0 1 3, 0 3 2 and 1 32 3. All wind
        // the same way round, seen from outside.
        drum.indices.insert(drum.indices.end(), {low, low + 1, next + 1, low, next + 1, next, low + 1, top, next + 1});
    }
    return drum;
}

} // namespace

// With a radius of 1, a height of 2 still gets a capsule and 1.5 a drum. The capsule is lifted by
// half its height to stand on the foot, where the drum's points already start.
Object& AddSolidPost(Object& parent, std::string name, Vec3 foot, float radius, float height) {
    Object& solid = parent.AddChild(std::move(name), foot);
    // A capsule's round ends leave its full width only between them; a drum lower than that is a prism.
    if (height >= 2 * radius)
        solid.Add<Collider>(CapsuleShape{radius, height}, kUp * (height / 2));
    else
        solid.Add<Collider>(Drum(radius, height));
    return solid;
}

Object& AddSolidMesh(Object& parent, std::string name, std::vector<Vec3> points, std::vector<std::uint32_t> indices) {
    Object& solid = parent.AddChild(std::move(name));
    solid.Add<Collider>(MeshShape{std::move(points), std::move(indices)});
    return solid;
}

Object& AddFence(Object& parent, Vec3 center, Vec3 size) {
    return AddSolidBox(parent, "Fence", center, size).SetTag(TWConstant::PLAYER_ACROSS_TAG).SetLayer(Layers::kFence);
}

Object& AddWalkway(Object& parent, std::string agentType, Vec3 center, Vec2 size) {
    const Vec3 east(size.x / 2, 0, 0);
    const Vec3 north(0, 0, size.y / 2);
    // The corners go round from the south-west by the north, and both triangles share the diagonal
    // from 0 to 2.
    return AddWalkway(parent, std::move(agentType),
                      {center - east - north, center - east + north, center + east + north, center + east - north},
                      {0, 1, 2, 0, 2, 3});
}

Object& AddWalkway(Object& parent, std::string agentType, std::vector<Vec3> points,
                   std::vector<std::uint32_t> indices) {
    Object& walkway = parent.AddChild("Walkway");
    walkway.Add<NavFloor>(std::move(agentType), std::move(points), std::move(indices));
    return walkway;
}

} // namespace Content
