#pragma once

namespace Engine {

// What a frame cost, shadows and overlays included.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

} // namespace Engine
