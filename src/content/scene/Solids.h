#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
}

// How a template declares what blocks, what reacts to the avatar and where walkers may go. Each call adds an unseen
// child to `parent` and returns it. Measures are in the parent's space; a box's child stands at the box's centre.
namespace Content {

// The camera looks north and 40 degrees down, so the avatar's body is drawn north of its feet: the middle of the body
// (1.5 up) is drawn this far north. A volume that the avatar stands in to use what is drawn on the ground (a doorstep)
// reaches as far south of it, so that an avatar drawn standing on its near rim is in.
inline constexpr float kDrawnReach = 1.8f;
// As far north as the avatar's shoulders (2.4 up) are drawn. A dig reaches this far south of its mound, so that an
// avatar whose body is drawn over the ring round the mound, with only the head and hat beyond, digs.
inline constexpr float kShoulderReach = 2.9f;
/// What a dig takes in round its mound, before that reach: digging takes three unbroken seconds in it, so that an
/// avatar that walks through digs nothing.
inline constexpr Engine::Vec3 kDigVolume{4.4f, 4, 4.4f};
// As far north as the top of the avatar's hat (3.6 up) is drawn, the camera being near enough for its rays through the
// hat to fall less steeply than 40 degrees. A price pad's paying volume reaches this far south of the pad.
inline constexpr float kHatReach = 4.8f;
/// Across a price board's pad.
inline constexpr float kPadWidth = 3.2f;

// A trigger that only the avatar sets off. The tag may be empty.
Engine::Object& AddVolume(Engine::Object& parent, std::string name, std::string_view tag, Engine::Vec3 center,
                          Engine::Vec3 size);

// A floor, a wall or the bulk of a building. The avatar climbs whatever is lower than its knee or leans back.
Engine::Object& AddSolidBox(Engine::Object& parent, std::string name, Engine::Vec3 center, Engine::Vec3 size);

// An upright round solid standing on `foot`: a trunk, a pole, or a drum round the flared foot of a rock.
Engine::Object& AddSolidPost(Engine::Object& parent, std::string name, Engine::Vec3 foot, float radius, float height);

// A slope or a bridge; `indices` are three to a triangle.
Engine::Object& AddSolidMesh(Engine::Object& parent, std::string name, std::vector<Engine::Vec3> points,
                             std::vector<std::uint32_t> indices);

// A fence that the avatar hops over. It must reach down to the ground, where the avatar feels for it.
Engine::Object& AddFence(Engine::Object& parent, Engine::Vec3 center, Engine::Vec3 size);

// A level rectangle, `size` along x and z, that one of the AgentTypes may walk on.
Engine::Object& AddWalkway(Engine::Object& parent, std::string agentType, Engine::Vec3 center, Engine::Vec2 size);
Engine::Object& AddWalkway(Engine::Object& parent, std::string agentType, std::vector<Engine::Vec3> points,
                           std::vector<std::uint32_t> indices);

} // namespace Content
