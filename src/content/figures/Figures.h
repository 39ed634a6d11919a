#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// Registers the people of the park and what they ride, carry and drop. All stand on y = 0 and face +z, but for the
/// ships. The header of each subfolder lists its keys.
void RegisterFigures(Engine::Assets& assets);

} // namespace Content
