#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// "Prefabs/ConstructionsNew/" and the id, for every row of "Data/BuildingItems".
void RegisterBuildingTemplates(Engine::Assets& assets);

} // namespace Content
