#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// The costume shop's view, its dialog and the avatar in costume.
void RegisterCosplay(Engine::Assets& assets);

} // namespace Content
