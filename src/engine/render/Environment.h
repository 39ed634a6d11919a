#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

// The light and the sky of the running game: Service<Environment>(). The defaults are a warm late morning.
struct Environment {
    Vec3 towardSun{-0.50F, 0.74F, -0.45F};
    Color sunlight{0.44F, 0.36F, 0.19F, 1};    // added to a face that meets the sun squarely
    Color skyLight{0.68F, 0.74F, 0.87F, 1};    // all that an upward face gets in the shade
    Color groundLight{0.70F, 0.65F, 0.62F, 1}; // the same for a downward face

    Color zenith{0.25F, 0.60F, 0.95F, 1};
    Color horizon{0.80F, 0.93F, 0.98F, 1}; // also the colour of the haze
    float hazeStart = 110;                 // distance at which things begin to fade
    float hazeEnd = 700;                   // no haze unless this is the larger
};

} // namespace Engine
