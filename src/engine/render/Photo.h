#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/View.h"

#include <span>

namespace Engine {

class Object;

// How to take a picture of one model, framed so that it fills the picture.
struct Photo {
    glm::ivec2 size{256};
    float yaw = 215;  // degrees; the camera's heading
    float pitch = 15; // degrees, looking down
    float zoom = 1;
    Vec2 focus{0.5F}; // the point of the model's outline box that is centred
    Color background = kClear;
    bool smoothEdges = true;
    Object* scenery = nullptr; // drawn too, but left out of the framing

    // The view that frames these points.
    View Frame(std::span<const Vec3> points) const;
};

} // namespace Engine
