#pragma once

#include "engine/core/Math.h"
#include "engine/render/View.h"
#include "engine/render/gl/Device.h"

namespace Engine::Gl {

// How a shader finds a point in the shadow maps. The defaults put everything in the sun.
struct ShadowLookup {
    Mat4 worldToStill{0};
    Vec3 stillToMoving{0}; // offset and scale
    float stillTexel = 0;  // as a fraction of the map
    float lift = 0;        // along the normal, in the world
};

// A view together with its shadows: what every program that draws the 3D world is told.
struct Lighting {
    View view;
    ShadowLookup shadows{};
    bool softShadows = true;

    Program& Use(Device& device, Shaders::Source source, unsigned features = 0) const;
};

} // namespace Engine::Gl
