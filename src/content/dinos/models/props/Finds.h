#pragma once

#include "content/kit/Model.h"

// What comes out of the ground, for the models that show more than one of them.
namespace Content::Dinos {

/// Lies along x, centred on the origin.
Shape LongBone(Model& model, float length);

/// The outline of an egg 1 tall, from the bottom up.
const std::vector<ProfilePoint>& EggProfile();
/// The colour of the shell between two points of that outline.
Color EggColor(int band);

} // namespace Content::Dinos
