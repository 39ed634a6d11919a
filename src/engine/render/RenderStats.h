#pragma once

#include "engine/render/Quality.h"

namespace Engine {

// What a frame cost, shadows and overlays included.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    Quality quality{};
};

} // namespace Engine
