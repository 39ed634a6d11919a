#include "engine/anim/ParticleShapes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {

constexpr int kPixels = 96;
constexpr float kEdgeWidth = 0.04f;

struct ShapeTextures {
    std::map<ParticleShape, TexturePtr> byShape;
};

/// The coverage at a distance outside an outline; the distance is negative within.
float Inside(float distance) {
    return Clamp01(0.5f - distance / kEdgeWidth);
}

float Star(Vec2 point) {
    constexpr float kWedge = 2 * kPi / 5;
    constexpr float kTipRadius = 0.95f;
    const Vec2 edgeNormal{0.85f, 0.527f};
    // Folded onto one half of the upper point, the outline is a single straight edge.
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), kWedge));
    const Vec2 folded = glm::length(point) * Vec2(std::sin(angle), std::cos(angle));
    return Inside(glm::dot(folded - Vec2(0, kTipRadius), edgeNormal));
}

/// A square on its corner, with a disc on each of its upper sides.
float Heart(Vec2 point) {
    constexpr float kHalfDiagonal = 0.76f;
    const Vec2 half{std::abs(point.x), point.y + 0.08f};
    const float square = (half.x + std::abs(half.y) - kHalfDiagonal) / std::sqrt(2.0f);
    const float lobe = glm::distance(half, Vec2(kHalfDiagonal / 2)) - kHalfDiagonal / std::sqrt(2.0f);
    return Inside(std::min(square, lobe));
}

/// `point` runs from -1 to 1 both ways, y upward.
float Coverage(ParticleShape shape, Vec2 point) {
    const float radius = glm::length(point);
    const float halo = std::pow(Clamp01(1 - radius), 2.0f);
    switch (shape) {
    case ParticleShape::Puff:
        return 1 - glm::smoothstep(0.8f, 0.97f, radius);
    case ParticleShape::Star:
        return Star(point);
    case ParticleShape::Sparkle:
        return std::max(Inside(std::pow(std::abs(point.x), 0.6f) + std::pow(std::abs(point.y), 0.6f) - 0.97f), halo);
    case ParticleShape::Heart:
        return Heart(point);
    case ParticleShape::Confetti:
        return Inside(std::max(std::abs(point.x) - 0.45f, std::abs(point.y) - 0.85f));
    }
    return 0;
}

Image Paint(ParticleShape shape) {
    Image image(kPixels, kPixels);
    for (int y = 0; y < kPixels; ++y) {
        for (int x = 0; x < kPixels; ++x) {
            const Vec2 point = (Vec2(x, kPixels - 1 - y) + 0.5f) * (2.0f / kPixels) - 1.0f;
            uint8_t* pixel = image.At(x, y);
            std::fill_n(pixel, 3, 255);
            pixel[3] = static_cast<uint8_t>(255 * Coverage(shape, point));
        }
    }
    return image;
}

} // namespace

const TexturePtr& TextureOf(ParticleShape shape) {
    TexturePtr& texture = Service<ShapeTextures>().byShape[shape];
    if (!texture) {
        texture = std::make_shared<Texture>(Paint(shape));
    }
    return texture;
}

} // namespace Engine
