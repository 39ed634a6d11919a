#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// The map screen, its tiles and its sheet of building icons. Call it after the buildings' models are registered.
void RegisterMinimap(Engine::Assets& assets);

} // namespace Content
