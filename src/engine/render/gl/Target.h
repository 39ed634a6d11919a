#pragma once

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/gl/Handle.h"

namespace Engine::Gl {

constexpr int kSamples = 4; // every OpenGL ES 3 has this many

// A place that a frame ends up in; framebuffer 0 is the window.
struct Output {
    GLuint framebuffer = 0;
    glm::ivec2 size{0};

    void Begin() const;
};

// A picture off the screen to draw into, with a depth buffer and a stencil, and with several samples to a pixel if
// asked.
class Target {
public:
    // Makes it the place drawn to. A change of size or samples loses the picture.
    Output Begin(glm::ivec2 size, int samples);
    // Merges the samples, within the scissor if one is set, and returns the texture that holds the picture.
    GLuint Finish();
    // The finished picture.
    Image Read() const;

private:
    void Allocate();

    glm::ivec2 size_{0};
    int samples_ = 0;
    TextureHandle color_;
    Renderbuffer sampledColor_;
    Renderbuffer depth_;
    Framebuffer drawn_;
    Framebuffer finished_;
};

} // namespace Engine::Gl
