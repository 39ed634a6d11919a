#pragma once

#include "content/kit/Model.h"

// What spans each gate. The camera looks down over them, so they are high and slender and hide little of the promenade.
namespace Content {

inline constexpr float kMainGateHalfSpan = 8;
inline constexpr float kSideGateHalfSpan = 7.2f;

/// The main gate: two long-necked statues, which hold the park's name between them.
Model LongNeckArch();
Model ParkSign();

/// The east gate: the back of a plated dinosaur, from its head on one pillar to its tail on the other.
Model PlatedArch();
Model PlatedCrest();

/// The west gate: a fossil backbone between two rocks, under a skull.
Model FossilArch();
Model FossilCrest();

} // namespace Content
