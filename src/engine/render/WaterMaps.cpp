/*
 * Paints the two pictures for the water. The shore map sizes its texels to the land, starts as
 * open water everywhere and is then stamped with each rectangle, keeping the smaller distance
 * where their reaches overlap. The ripple map mixes a net of cells with smooth noise, all of it
 * periodic so that opposite edges join.
 */
#include "engine/render/WaterMaps.h"

#include "engine/render/Bytes.h"

#include <cmath>
#include <glm/gtc/noise.hpp>

#include <algorithm>

namespace Engine {
namespace {

constexpr float kFinestShoreTexel = 0.4F;
constexpr float kLargestShoreMap = 1024;
constexpr int kRippleSize = 256;
constexpr int kRippleCells = 6;

void StampLand(ShoreMap& map, const Rect& land, float texel) {
    Image& image = map.distances;
    const Rect reach = land.Expanded(ShoreMap::kReach);
    const glm::ivec2 first = glm::max(glm::ivec2((reach.min - map.area.min) / texel), 0);
    const glm::ivec2 end =
        glm::min(glm::ivec2((reach.max - map.area.min) / texel) + 1, glm::ivec2(image.width, image.height));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec2 point = map.area.min + (Vec2(x, y) + 0.5F) * texel;
            // Clamping the point to the rectangle gives the nearest land, so the distance is 0
            // inside it. A distance of 3 out of 12 is stored as the root of 0.25, half of the
            // range.
            const float distance = glm::distance(point, glm::clamp(point, land.min, land.max));
            *image.At(x, y) = std::min(*image.At(x, y), ToByte(std::sqrt(distance / ShoreMap::kReach)));
        }
    }
}

// A fixed, haphazard point in each cell of the tiling grid.
Vec2 PointInCell(glm::ivec2 cell) {
    // Cells can be negative here. Adding two whole grids first keeps the remainder positive, so
    // cell -1 becomes 11 % 6 = 5 and shares its place with cell 5.
    const glm::uvec2 wrapped{(cell + 2 * kRippleCells) % kRippleCells};
    uint32_t hash = (wrapped.x * 73 + wrapped.y * 151 + 7) * 2654435761U;
    hash = (hash ^ hash >> 15) * 2246822519U;
    return Vec2(cell) + 0.15F + Vec2(hash >> 24, hash >> 16 & 255) * (0.7F / 255);
}

// Near 1 along the borders between cells, swelling where they meet.
float NetOfLight(Vec2 point) {
    constexpr float kSharpness = 9;
    float nearest = 0;
    float total = 0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            const Vec2 site = PointInCell(glm::ivec2(glm::floor(point)) + glm::ivec2(x, y));
            const float weight = std::exp(-kSharpness * glm::distance(point, site));
            nearest = std::max(nearest, weight);
            total += weight;
        }
    }
    // Midway between two points the nearest has about half of the total, which gives 0.8; where
    // three meet it has a third, giving about 1.07. Close to a point the result nears 0.
    return (1 - nearest / total) * 1.6F;
}

float TilingNoise(Vec2 uv, float period) {
    return glm::perlin(uv * period, Vec2(period));
}

} // namespace

ShoreMap MakeShoreMap(std::span<const Rect> land) {
    Rect area = land.empty() ? Rect{} : land.front();
    for (const Rect& rect : land) {
        area = {glm::min(area.min, rect.min), glm::max(area.max, rect.max)};
    }
    // With texels of 0.4 the outermost centres lie at least 13.8 from the land, past the reach, so
    // sampling clamped to the edge reads open water beyond the map.
    area = area.Expanded(ShoreMap::kReach + 2);
    // An area 800 long gets texels of about 0.78, while one 300 long stays at 0.4.
    const float texel = std::max(kFinestShoreTexel, std::max(area.Size().x, area.Size().y) / kLargestShoreMap);
    const glm::ivec2 size{glm::ceil(area.Size() / texel)};

    // The area is stretched to a whole number of texels, so that they stay square.
    ShoreMap map{Image(size.x, size.y, 1), {area.min, area.min + Vec2(size) * texel}};
    std::ranges::fill(map.distances.pixels, 255);
    for (const Rect& rect : land) {
        StampLand(map, rect, texel);
    }
    return map;
}

Image MakeRippleMap() {
    Image image(kRippleSize, kRippleSize);
    for (int y = 0; y < kRippleSize; ++y) {
        for (int x = 0; x < kRippleSize; ++x) {
            const Vec2 uv = Vec2(x, y) / static_cast<float>(kRippleSize);
            const Vec2 noise{TilingNoise(uv, 4), TilingNoise(uv + 0.37F, 9)};
            const float net = NetOfLight(uv * static_cast<float>(kRippleCells) + noise * 0.28F);
            std::ranges::copy(ToBytes({net, 0.5F + noise.x * 0.6F, 0.5F + noise.y * 0.6F, 1}), image.At(x, y));
        }
    }
    return image;
}

} // namespace Engine
