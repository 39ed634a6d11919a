#include "engine/ui/text/DistanceField.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kHalfCovered = 127.5F;
constexpr float kOnOutline = 128;

bool IsInside(uint8_t coverage) {
    return coverage > kHalfCovered;
}

/// Where the outline passes between two neighbouring samples, as a share of the way from the first.
float Crossing(float first, float second) {
    return (kHalfCovered - first) / (second - first);
}

/// Points along the outline, about one to a sample. Sample x, y has its middle at x, y.
std::vector<Vec2> OutlineOf(const Image& coverage) {
    std::vector<Vec2> points;
    for (int y = 0; y + 1 < coverage.height; ++y) {
        const uint8_t* row = coverage.At(0, y);
        const uint8_t* below = coverage.At(0, y + 1);
        for (int x = 0; x + 1 < coverage.width; ++x) {
            if (IsInside(row[x]) != IsInside(row[x + 1]))
                points.push_back(Vec2(x, y) + Vec2(Crossing(row[x], row[x + 1]), 0));
            if (IsInside(row[x]) != IsInside(below[x]))
                points.push_back(Vec2(x, y) + Vec2(0, Crossing(row[x], below[x])));
        }
    }
    return points;
}

/// Lowers the squared distance of every pixel within `spread` of the point to its distance from that point.
void Approach(std::vector<float>& squares, glm::ivec2 size, Vec2 point, int spread) {
    const glm::ivec2 first = glm::max(glm::ivec2(point) - spread + 1, 0);
    const glm::ivec2 end = glm::min(glm::ivec2(point) + spread + 1, size);
    for (int y = first.y; y < end.y; ++y) {
        const float down = static_cast<float>(y) - point.y;
        float* row = &squares[static_cast<size_t>(y) * size.x];
        for (int x = first.x; x < end.x; ++x) {
            const float across = static_cast<float>(x) - point.x;
            row[x] = std::min(across * across + down * down, row[x]);
        }
    }
}

} // namespace

Image DistanceField(const Image& coverage, int oversampling, int spread) {
    Image field(coverage.width / oversampling, coverage.height / oversampling, 1);
    const int middle = oversampling / 2;
    std::vector<float> squares(field.pixels.size(), static_cast<float>(spread * spread));
    for (const Vec2& point : OutlineOf(coverage)) {
        const Vec2 inField = (point - static_cast<float>(middle)) / static_cast<float>(oversampling);
        Approach(squares, {field.width, field.height}, inField, spread);
    }

    const float valuesPerPixel = kOnOutline / static_cast<float>(spread);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float distance = std::sqrt(squares[static_cast<size_t>(y) * field.width + x]);
            const bool isInside = IsInside(*coverage.At(x * oversampling + middle, y * oversampling + middle));
            const float value = kOnOutline + (isInside ? distance : -distance) * valuesPerPixel;
            *field.At(x, y) = static_cast<uint8_t>(std::clamp(value + 0.5F, 0.0F, 255.0F));
        }
    }
    return field;
}

} // namespace Engine
