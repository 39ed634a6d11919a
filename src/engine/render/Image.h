#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

// A picture in main memory: rows from the top, a byte to a channel, alpha not multiplied in.
struct Image {
    int width = 0;
    int height = 0;
    int channels = 4; // 4 is RGBA; 1 is a glyph atlas of distances
    std::vector<uint8_t> pixels;

    Image() = default;
    // All zeroes: transparent black.
    Image(int width, int height, int channels = 4);

    // Both throw std::runtime_error when the file cannot be used.
    static Image LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * channels]; }

    // Copies a picture of as many channels so that its top left corner is at x, y. What overhangs is cut off.
    void Paste(const Image& source, int x, int y);
};

} // namespace Engine
