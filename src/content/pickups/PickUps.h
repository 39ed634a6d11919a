#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// The templates of drop props and rubbish, and their two managers in the park scene.
void RegisterPickUps(Engine::Assets& assets);

} // namespace Content
