#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

// A picture that can be drawn. It stays in main memory and is sent to the graphics card when first drawn, and again
// after an edit, so textures work the same without a screen. RGBA textures are mip-mapped and shrink cleanly.
class Texture {
public:
    explicit Texture(Image image);
    // A texture whose picture costs time to make: `paint` runs when the pixels are first needed, if ever.
    Texture(int width, int height, std::function<Image()> paint);

    int Width() const { return width_; }
    int Height() const { return height_; }

    const Image& Pixels() const;
    // The pixels, to be changed now; the size must stay.
    Image& Edit();
    // Rises with every edit.
    uint32_t Version() const { return version_; }

private:
    int width_;
    int height_;
    mutable Image image_;
    mutable std::function<Image()> paint_;
    uint32_t version_ = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace Engine
