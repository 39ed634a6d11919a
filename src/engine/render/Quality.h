#pragma once

namespace Engine {

// How finely the world is drawn. Overlays are always drawn at the screen's full sharpness.
struct Quality {
    bool multisample = true; // without it, edges are smoothed afterward by a filter
    float resolution = 1;    // as a share of the screen's, along each side

    bool operator==(const Quality&) const = default;
};

} // namespace Engine
