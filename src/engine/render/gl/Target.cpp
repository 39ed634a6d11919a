/*
 * Manages a picture off the screen from drawing to reading back. Begin makes storage of the wanted
 * size and binds it, Finish merges the samples into the colour texture, and Read copies that
 * texture to memory. With samples, Read shows the last finished state, so Finish has to come
 * first. Without them, both framebuffers share the one texture.
 */
#include "engine/render/gl/Target.h"

#include "engine/render/gl/State.h"

#include <algorithm>

namespace Engine::Gl {

void Output::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

Output Target::Begin(glm::ivec2 size, int samples) {
    // Storage is kept from frame to frame and made anew just when the size or sample count
    // differs.
    if (size != size_ || samples != samples_) {
        size_ = size;
        samples_ = samples;
        Allocate();
    }
    const Output output{drawn_, size};
    output.Begin();
    return output;
}

GLuint Target::Finish() {
    if (samples_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, finished_);
        // Merging samples needs equal rectangles on both sides. Afterward reading and drawing are
        // bound to different framebuffers, so the next pass must bind its own.
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return color_;
}

Image Target::Read() const {
    Image drawn(size_.x, size_.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, finished_);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, drawn.pixels.data());

    // GL's rows run upward, and its colours are multiplied by their alpha.
    Image image(size_.x, size_.y);
    for (int y = 0; y < size_.y; ++y) {
        for (int x = 0; x < size_.x; ++x) {
            const uint8_t* from = drawn.At(x, size_.y - 1 - y);
            uint8_t* to = image.At(x, y);
            to[3] = from[3];
            // Alpha 0 is skipped, as there is nothing to divide by.
            for (int channel = 0; channel < 3 && from[3] > 0; ++channel) {
                // Undoes the multiplication: 64 at alpha 128 becomes 127. The cap catches a colour
                // greater than its alpha, where 130 at 128 would give 258.
                to[channel] = std::min(from[channel] * 255 / from[3], 255);
            }
        }
    }
    return image;
}

void Target::Allocate() {
    BindTexture(Unit::Picture, color_);
    // Uses glTexImage2D because the same texture may get another size later, which fixed storage
    // would forbid.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, finished_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);

    const auto attach = [&](GLenum attachment, GLuint buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, size_.x, size_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    // Depth gets the same number of samples as colour, or the framebuffer would be incomplete.
    attach(GL_DEPTH_STENCIL_ATTACHMENT, depth_, GL_DEPTH24_STENCIL8);
    if (samples_ > 0) {
        attach(GL_COLOR_ATTACHMENT0, sampledColor_, GL_RGBA8);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    }
}

} // namespace Engine::Gl
