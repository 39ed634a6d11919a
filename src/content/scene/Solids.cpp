#include "content/scene/Solids.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "engine/nav/NavFloor.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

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
