#pragma once

#include "content/dinos/models/Species.h"

namespace Engine {
class Object;
}

namespace TWGame {
class DinosaurBase;
}

namespace Content::Dinos {

/// Adds the animator of a dinosaur in a nest or on the pedestal. The integer "state" picks Walk 0, Run 1, Fly 2, Swim
/// 3, Idle 4 (where it starts), IdleEmotionDown 5 or IdleEmotionHigh 6; the triggers are "attack", "growl", "satisfy",
/// "awkward" and "shocked". The species' joints must already be below `root`.
void AddDinoAnimator(Engine::Object& root, const Species& species);

/// Adds the animator that a free-roaming `DinosaurBase` expects, and gives it the speeds that the strides are timed to.
void AddRoamerAnimator(TWGame::DinosaurBase& roamer, const Species& species);

/// Adds the animator of the pterosaur over the park: "state" 2 or the trigger "alive" sets it flying, and it can
/// "growl" on the wing.
void AddPterosaurAnimator(Engine::Object& root, const Species& species);

} // namespace Content::Dinos
