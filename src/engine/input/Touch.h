#pragma once

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame. Positions are pixels from the bottom left of the screen.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0}; // since the frame before
    Vec2 startPosition{0};
    float age = 0; // seconds since it came down

    bool IsEnding() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
    bool operator==(const Touch&) const = default;
};

} // namespace Engine
