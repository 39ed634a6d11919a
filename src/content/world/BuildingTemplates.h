#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Assets;
class Object;
} // namespace Engine

namespace Content {

/// The mat that shows where to stand for a building or a nest to act. It carries a `DoorstepMat`.
Engine::Object& AddDoorstep(Engine::Object& parent, Engine::Vec3 position, float radius);

/// Marks a doorstep's mat, for what points at it.
class DoorstepMat : public Engine::Component {};

/// "Prefabs/ConstructionsNew/" and the id, for every row of "Data/BuildingItems".
void RegisterBuildingTemplates(Engine::Assets& assets);

} // namespace Content
