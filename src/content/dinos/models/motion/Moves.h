#pragma once

#include "content/dinos/models/motion/Stance.h"

// Every movement of a dinosaur, as its stance at a phase from 0 to 1.
namespace Content::Dinos::Moves {

using Move = Stance (*)(const Frame& frame, float phase);

// These loop.
Stance Walk(const Frame& frame, float phase);
Stance Run(const Frame& frame, float phase);
Stance Swim(const Frame& frame, float phase);
/// Wing beats, at the height of the object.
Stance Soar(const Frame& frame, float phase);
/// Wing beats, well above the floor that the object moves on.
Stance Fly(const Frame& frame, float phase);
Stance Idle(const Frame& frame, float phase);
Stance Droop(const Frame& frame, float phase);
Stance Frolic(const Frame& frame, float phase);
// These loop too, and are for animals on four legs.
Stance Graze(const Frame& frame, float phase);
Stance Chew(const Frame& frame, float phase);
Stance Sit(const Frame& frame, float phase);
Stance Sleep(const Frame& frame, float phase);

// These play once.
Stance Attack(const Frame& frame, float phase);
Stance Growl(const Frame& frame, float phase);
Stance Satisfy(const Frame& frame, float phase);
Stance Awkward(const Frame& frame, float phase);
Stance Shocked(const Frame& frame, float phase);

/// How far one cycle of Walk or Run carries the animal.
float StrideLength(const Frame& frame, bool running);

} // namespace Content::Dinos::Moves
