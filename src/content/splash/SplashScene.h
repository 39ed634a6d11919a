#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// Registers "SplashScene", and "DialogLayer": the home of every dialog, which the splash makes and which outlives it.
void RegisterSplashScene(Engine::Assets& assets);

} // namespace Content
