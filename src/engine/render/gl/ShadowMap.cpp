/*
 * Keeps a square depth texture with its own framebuffer, for depths as the sun sees them. Reset
 * picks the square and empties the map, Begin makes it the place drawn to, and Projection turns
 * the sun's space into that same square. Projection follows the latest Reset, so a matrix taken
 * earlier no longer fits the map.
 */
#include "engine/render/gl/ShadowMap.h"

#include "engine/render/gl/State.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::Gl {
namespace {

constexpr float kSizeStep = 1.12F; // the square grows and shrinks by this factor, so mostly not at all
// Reaches this far to both sides of the middle depth. The 320 units share 16 bits, in steps of
// about 0.005.
constexpr float kDepthReach = 160;

} // namespace

ShadowMap::ShadowMap(int size) : size_(size) {
    BindTexture(Unit::Picture, depths_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    BindTexture(Unit::Picture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths_, 0);
    Reset({}, 0);
}

void ShadowMap::Reset(const Rect& area, float middleDepth) {
    // The floor keeps the logarithm finite for an empty area.
    const float needed = std::max({area.Size().x, area.Size().y, 0.01F});
    // Rounds up to a power of the step: a need of 100 gives 1.12^41, about 104.2, and so does any
    // need above 93.1.
    const float side = std::pow(kSizeStep, std::ceil(std::log(needed) / std::log(kSizeStep)));
    const float texel = side / static_cast<float>(size_);
    area_ = Rect::FromCenter(glm::round(area.Center() / texel) * texel, Vec2(side));
    middleDepth_ = middleDepth;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // A clear obeys the scissor, and one left on would keep old depths outside it.
    SetScissor({});
    ClearDepth();
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // The rim stays empty: lookups outside the map are clamped to it.
    SetScissor(Rect{Vec2(0), Vec2(static_cast<float>(size_))}.Expanded(-2));
    Apply({.depth = Depth::TestAndWrite});
}

Mat4 ShadowMap::Projection() const {
    return glm::orthoLH_NO(area_.min.x, area_.max.x, area_.min.y, area_.max.y, middleDepth_ - kDepthReach,
                           middleDepth_ + kDepthReach);
}

} // namespace Engine::Gl
