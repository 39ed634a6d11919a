#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// "ParkScene", and what it loads: the grounds, the buildings, their effects and the material of their previews.
/// Features add to these through ParkHooks.h.
void RegisterParkScene(Engine::Assets& assets);

} // namespace Content
