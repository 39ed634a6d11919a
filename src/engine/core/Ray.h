#pragma once

#include "engine/core/Math.h"

namespace Engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1}; // of length 1
};

} // namespace Engine
