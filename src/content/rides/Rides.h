#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// The five stages of the pirate ship, with their views.
void RegisterRides(Engine::Assets& assets);

} // namespace Content
