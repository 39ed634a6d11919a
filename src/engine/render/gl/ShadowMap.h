#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/gl/Handle.h"

namespace Engine::Gl {

// The depths that the sun sees over a square of its view. Whatever lies outside the square reads as lit.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    // Moves the map to at least `area`, in whole texels so that shadows do not crawl, and empties it.
    void Reset(const Rect& area, float middleDepth);
    // Makes it the place drawn to.
    void Begin() const;

    const Rect& Area() const { return area_; }
    float MiddleDepth() const { return middleDepth_; }
    int Size() const { return size_; }
    float TexelWidth() const { return area_.Size().x / static_cast<float>(size_); }
    // From the sun's space.
    Mat4 Projection() const;
    GLuint Depths() const { return depths_; }

private:
    int size_;
    Rect area_;
    float middleDepth_ = 0;
    TextureHandle depths_;
    Framebuffer framebuffer_;
};

} // namespace Engine::Gl
