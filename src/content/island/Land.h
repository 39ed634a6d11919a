#pragma once

#include "content/island/GroundPlan.h"

#include <string_view>

namespace Engine {
class Object;
}

// The land that a ground template is made of. Each function fills an object that stands at the ground's origin with
// looks, colliders and navigation floors. Boards, relics, points and presenters are the template's own business.
namespace Content::Island {

/// How thick the invisible wall along a side is, standing astride the tile's edge.
inline constexpr float kColliderWallThickness = 0.6F;

/// Whether the invisible wall along a side stands for good, at the coast or at the foot of a plateau, with no ground
/// beside it on the same level. On a quay's south side, the walls along its railing stand in its place.
bool HasEdgeWall(const GroundPlan& ground, Side side);

/// Under a quay's land, the walls that keep the avatar on the quay and its pier in place of the quay's south wall.
inline constexpr std::string_view kShore = "Shore";

/// What a ground always has: its floor, roads, plots, pier, bridge or slope and, unless it is a nest's, its scenery.
void AddLand(Engine::Object& parent, const GroundPlan& ground);

/// For "Surface/Level1": the rough site of a nest to come. Adds nothing to other grounds.
void AddLevel1(Engine::Object& parent, const GroundPlan& ground);

/// For "Surface/Level2": a nest's terrain, outer fences and dinosaur floor. Adds nothing to other grounds.
void AddLevel2(Engine::Object& parent, const GroundPlan& ground);

/// The fence between two grounds of one nest, which stands until the one on that side has reached level 2.
/// IslandPlan::NestNeighbour tells which sides need one.
void AddNestBarrier(Engine::Object& barrier, const GroundPlan& ground, Side side);

/// A side's cliff, beach and railing. It is drawn for the wall rule `Normal` at both levels.
void AddBaseWall(Engine::Object& wall, const GroundPlan& ground, Side side);

/// The invisible wall that keeps the avatar from walking off a side.
void AddColliderWall(Engine::Object& wall, Side side);

} // namespace Content::Island
