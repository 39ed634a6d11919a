#pragma once

#include "content/kit/Model.h"

#include <string_view>

// Fairground ornaments, for the gates and the ride. What has a front faces the camera, along -z.
namespace Content::Carvings {

/// A smiling dinosaur's head, 2 long, centred on its skull.
Shape Head(Model& model, Color hide);
/// A dinosaur's skull, 2 wide and centred.
Shape Skull(Model& model);
/// A bone along x, centred.
Shape LongBone(Model& model, float length);
/// A pole with a pennant that flies along +x.
Shape Pennant(Model& model, float height, Color color);
/// A string of little flags that sags between two points.
Shape Bunting(Model& model, Vec3 from, Vec3 to, float sag, int flags);
/// Rounded capitals 1 high, centred. Only the letters of the park's name exist.
Shape Lettering(Model& model, std::string_view word, Color color);

} // namespace Content::Carvings
