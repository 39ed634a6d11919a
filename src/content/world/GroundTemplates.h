#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// "Prefabs/Grounds/" and the id, for every ground of the island.
void RegisterGroundTemplates(Engine::Assets& assets);

} // namespace Content
