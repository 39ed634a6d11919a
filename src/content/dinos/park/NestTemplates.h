#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// Puts the nests' views on their grounds and the pterosaur in the sky, and registers "DinoContainer" and the drone.
/// A nest's view is "Surface/Level2/<nest id>" of its first ground, and stands on the nest's doorstep.
void RegisterNests(Engine::Assets& assets);

} // namespace Content
