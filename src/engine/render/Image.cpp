/*
 * Reads, writes and pastes pictures whose rows are packed without padding, which is why the PNG
 * writer's row stride is width * channels and a row can be copied in one run.
 */
#include "engine/render/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine {

Image::Image(int width, int height, int channels)
    : width(width), height(height), channels(channels), pixels(static_cast<size_t>(width) * height * channels) {}

Image Image::LoadPng(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    // The 4 makes stb expand whatever the file holds to RGBA, matching the default channel count
    // of the Image below.
    const std::unique_ptr<uint8_t, void (*)(void*)> data{stbi_load(file.c_str(), &width, &height, nullptr, 4),
                                                         stbi_image_free};
    if (!data) {
        throw std::runtime_error("cannot read the picture " + file.string());
    }
    Image image(width, height);
    std::copy_n(data.get(), image.pixels.size(), image.pixels.begin());
    return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
    if (stbi_write_png(file.c_str(), width, height, channels, pixels.data(), width * channels) == 0) {
        throw std::runtime_error("cannot write the picture " + file.string());
    }
}

void Image::Paste(const Image& source, int x, int y) {
    // A source 10 wide pasted at x = -3 gives left 0 and 7 columns, read from its column 3. A
    // source wholly beside the picture gives no columns, and the loop then stops before At gets a
    // column out of range.
    const int left = std::max(x, 0);
    const int columns = std::min(x + source.width, width) - left;
    const int bottom = std::min(y + source.height, height);
    for (int row = std::max(y, 0); columns > 0 && row < bottom; ++row) {
        std::copy_n(source.At(left - x, row - y), columns * channels, At(left, row));
    }
}

} // namespace Engine
