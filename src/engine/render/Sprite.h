#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

#include <memory>

namespace Engine {

// A rectangle of a texture: an icon, or a frame that stretches in nine slices.
struct Sprite {
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}}; // v counts from the top of the picture
    Vec4 border{0};          // left, bottom, right, top: the pixels that do not stretch

    // In pixels of the texture.
    Vec2 Size() const { return uv.Size() * Vec2(texture->Width(), texture->Height()); }
};

using SpritePtr = std::shared_ptr<const Sprite>;

SpritePtr MakeSprite(Image image);

} // namespace Engine
