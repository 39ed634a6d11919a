#pragma once

#include "engine/render/Sprite.h"

#include <string>

namespace Engine {

struct IconView {
    int size = 256;   // pixels, square
    float yaw = 215;  // degrees; the camera's heading. 180 looks a model that faces +z in the face
    float pitch = 15; // degrees, looking down
    float zoom = 1;   // above 1 crops: 2 shows half the model
    Vec2 focus{0.5F}; // the point of the model's outline box that is centred; (0.5, 1) is the top
};

// A portrait of the template `key` on a transparent ground. Making the sprite costs nothing: the picture is taken when
// the sprite is first drawn, and kept with it.
SpritePtr MakeModelIcon(std::string key, IconView view = {});

} // namespace Engine
