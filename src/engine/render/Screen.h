#pragma once

#include "engine/core/Math.h"

namespace Engine {

// The size of what the game is drawn on: Service<Screen>(). The display keeps it current, with or without a window.
struct Screen {
    int width = 540; // pixels
    int height = 960;
    float dpi = 160;

    // What the game asks of the display.
    bool portraitOnly = false; // on a device that turns its screen; a window keeps the shape that the player gives it
    bool neverSleep = false;
    int targetFrameRate = 60; // frames a second

    Vec2 Size() const { return {width, height}; }
    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

} // namespace Engine
