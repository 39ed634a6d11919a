/*
 * Turns the passes' small descriptions of state into GL calls. Nothing is remembered here: GL
 * holds the state, and what was set last stays in force for later draws and clears. Apply sets
 * depth, blending, culling and stencil together, while the scissor and the colour mask are left to
 * the callers. The texture helpers work on whatever BindTexture made current.
 */
#include "engine/render/gl/State.h"

namespace Engine::Gl {

void Apply(const State& state) {
    Switch(GL_DEPTH_TEST, state.depth != Depth::Ignore);
    glDepthMask(state.depth == Depth::TestAndWrite);
    // Equal depths pass, so a surface drawn again at the same depth is not rejected.
    glDepthFunc(GL_LEQUAL);
    Switch(GL_BLEND, state.blending != Blending::None);
    const GLenum keep = state.blending == Blending::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Colours come multiplied by alpha, hence GL_ONE for the source. With keepSharp the source
    // adds no alpha of its own: 0.5 drawn over 1 leaves 0.5, where it would otherwise stay 1. This
    // has an effect only while blending is on.
    glBlendFuncSeparate(GL_ONE, keep, state.keepSharp ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    SetStencil(state.stencil);
}

namespace {

constexpr GLuint kStandsOver = 1; // the mark of a mesh that stands over the marks
constexpr GLuint kSeen = 2;       // where a mark that may be hidden is seen

} // namespace

void SetStencil(Stencil stencil) {
    Switch(GL_STENCIL_TEST, stencil != Stencil::Ignore);
    switch (stencil) {
    case Stencil::Mark:
        // In place of any other mark, so what stands over a mark that was seen hides it.
        glStencilFunc(GL_ALWAYS, kStandsOver, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilMask(0xFF);
        break;
    case Stencil::MarkSeen:
        // The reference does two jobs. Compared under the mask 1 it counts as 0, so pixels without
        // the stands-over bit pass; what is then written is the 2.
        glStencilFunc(GL_EQUAL, kSeen, kStandsOver);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilMask(kSeen);
        break;
    case Stencil::Seen:
        // Compares the whole value, so a pixel that Mark has since set to 1 fails.
        glStencilFunc(GL_EQUAL, kSeen, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glStencilMask(0);
        break;
    case Stencil::Ignore:
    case Stencil::Unmarked:
        glStencilFunc(GL_EQUAL, 0, kStandsOver);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glStencilMask(0);
        break;
    }
}

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

void SetScissor(const std::optional<Rect>& pixels) {
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (pixels) {
        constexpr float kLimit = 1 << 15;
        const glm::ivec2 corner{glm::round(glm::clamp(pixels->min, 0.0F, kLimit))};
        // Rounds the edges, not the size, so neighbouring rectangles meet: 0.4 to 10.6 gives
        // corner 0 and size 11, and the next one starts at 11. GL rejects a negative size, so an
        // inverted rectangle becomes empty.
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::clamp(pixels->max, 0.0F, kLimit))) - corner, 0);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
}

void ClearDepth() {
    // Clears obey the write masks, which Apply may have left shut.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Clear(Color color) {
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void BindTexture(Unit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

void SetSampling(GLint minFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Upload(const Image& image) {
    const bool single = image.channels == 1;
    // Rows are packed tightly. At GL's default of 4, a one-channel row of 5 pixels would be read
    // as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, image.width, image.height, 0, single ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
}

void SetAttribute(GLuint location, int size, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride), Offset(offset));
}

} // namespace Engine::Gl
