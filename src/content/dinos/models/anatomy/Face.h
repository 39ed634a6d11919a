#pragma once

#include "content/dinos/models/anatomy/Animal.h"

namespace Content::Dinos {

/// Gives an animal its skull, its jaw (the joint "Jaw") and its eyes with their lids ("LidR" and "LidL").
void AddFace(Animal& animal);

/// The Euler turn of the right eyelid, from open at 0 to shut at 1. The left one's y and z are the opposite.
Vec3 LidTurn(float shut);

} // namespace Content::Dinos
