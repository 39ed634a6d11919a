#pragma once

#include "engine/render/Image.h"

namespace Engine {

/// The distance field of a shape, from a one-channel picture of it that is `oversampling` times as fine. That number
/// must be odd, and divide the picture's sides; the shape must keep clear of its rim. In the field 128 lies on the
/// outline and 255 is `spread` pixels inside it.
Image DistanceField(const Image& coverage, int oversampling, int spread);

} // namespace Engine
