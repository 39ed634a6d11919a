#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// Registers every scene, template, model, icon and sound of the game. Nothing is built until it is asked for.
void RegisterAll(Engine::Assets& assets);

} // namespace Content
