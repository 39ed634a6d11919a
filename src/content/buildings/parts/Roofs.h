#pragma once

#include "content/buildings/parts/Style.h"

namespace Content::Buildings {

/// Roofs the block, `rise` high, and returns the point on top where something may stand. Like anything else that is
/// added to a model, it spends the shapes of that model: build what stands there in another.
Vec3 AddRoof(Model& model, const Block& block, const Style& style, float rise);

/// A pointed roof for a turret, in the style's colours. Returns its tip.
Vec3 AddSpire(Model& model, const Block& block, const Style& style, float rise);

} // namespace Content::Buildings
