#include "engine/render/Texture.h"

#include <utility>

namespace Engine {

Texture::Texture(Image image) : width_(image.width), height_(image.height), image_(std::move(image)) {}

Texture::Texture(int width, int height, std::function<Image()> paint)
    : width_(width), height_(height), paint_(std::move(paint)) {}

const Image& Texture::Pixels() const {
    if (paint_) {
        // Blank first, so that a painter that throws leaves a usable picture and is not tried every frame.
        image_ = Image(width_, height_);
        image_ = std::exchange(paint_, nullptr)();
    }
    return image_;
}

Image& Texture::Edit() {
    Pixels();
    ++version_;
    return image_;
}

} // namespace Engine
