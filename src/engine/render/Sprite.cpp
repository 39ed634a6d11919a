/*
 * Turns an image into a shared sprite that covers the whole texture.
 */
#include "engine/render/Sprite.h"

namespace Engine {

SpritePtr MakeSprite(Image image) {
    return std::make_shared<const Sprite>(Sprite{.texture = std::make_shared<const Texture>(std::move(image))});
}

} // namespace Engine
