#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// The bursts that greet a purchase, each played where it is made: "Effects/GroundOpened", "Effects/GroundUpgraded"
/// and "Effects/BuildingUnlocked".
void RegisterUnlockEffects(Engine::Assets& assets);

} // namespace Content
