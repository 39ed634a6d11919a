#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

// Open water out to the horizon, at the height of its object. It ripples, grows paler toward the land and foams there.
class Sea : public Component {
public:
    Color deep{0.05F, 0.67F, 0.83F, 1};
    Color shallow{0.33F, 0.89F, 0.85F, 1};
    Color foam{1, 1, 1, 1};
};

// Tells the sea where land meets it, for as long as its object is active: put one on each tile, pier or rock.
class Shore : public Component {
public:
    Shore() = default;
    explicit Shore(std::vector<Rect> outline) : land(std::move(outline)) {}

    // The land at the waterline, as x and z in the object's own space. Do not put a Shore on what keeps moving.
    std::vector<Rect> land;
};

} // namespace Engine
