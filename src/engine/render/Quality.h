#pragma once

namespace Engine {

// How finely the world is drawn. Overlays are always drawn at the screen's full sharpness.
struct Quality {
    // Several samples to a pixel and to a shadow. Without them a filter smooths the edges, at half the cost.
    bool multisample = true;
    float resolution = 1; // as a share of the screen's, along each side

    bool operator==(const Quality&) const = default;
};

} // namespace Engine
