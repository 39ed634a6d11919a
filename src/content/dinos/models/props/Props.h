#pragma once

namespace Engine {
class Assets;
}

// The templates of the things that go with dinosaurs. They are looks and animators only.
namespace Content::Dinos {

/// "Props/RelicMound" and "Props/RelicEggMound": dig sites about 4 across, with bones or an egg showing.
void RegisterRelicMounds();

/// "Props/Egg": 3 tall in its nest, facing -z. Switching off the objects "EggPart1" to "EggPart4" breaks the shell away
/// piece by piece; the trigger "ShakeEgg" rocks it, and "Hatch" makes it leap. It is empty: what hatches is put in the
/// object "Egg", which stands at the foot of the shell.
void RegisterEgg(Engine::Assets& assets);

/// "Fossils/Ammonite", "Fossils/Bone", "Fossils/Claw", "Fossils/Skull" and "Fossils/Amber": about 2 across. And
/// "Fossils/Shard", a single bone about 2.7 long centred on its origin.
void RegisterFossils();

/// "Props/Drone" (trigger "PutDown") and "Props/Crate" (trigger "Shake"). The origin of both is under the crate, so at
/// the same place the one carries the other.
void RegisterDrone();

/// "Props/Shovel" and "Props/Fodder", held at their origins and modelled for the scales 0.017 and 0.015 at which the
/// avatar shows them, and "Props/Pedestal", whose top is at y 0.
void RegisterKeeperProps();

} // namespace Content::Dinos
