#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// The nest's dialog and its star toast.
void RegisterNestDialogs(Engine::Assets& assets);
/// The feed and stroke buttons, and the stroke game.
void RegisterDinoCare(Engine::Assets& assets);
/// The collection and its popup.
void RegisterCollection(Engine::Assets& assets);

} // namespace Content
