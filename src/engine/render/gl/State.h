#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Image.h"

#include <GLES3/gl3.h>

#include <optional>
#include <vector>

// Shorthand for the GL calls that every pass makes.
namespace Engine::Gl {

// What each texture unit holds. Program gives the samplers of these names their units.
enum class Unit { Picture, StillShadows, MovingShadows, Ripples, Shore };

enum class Depth { Ignore, Test, TestAndWrite };
enum class Blending { None, Over, Add }; // colours are always multiplied by their alpha
// A mesh that stands over the marks drawn on top (`MeshRenderer::standsOverMarks`) marks where it shows, and those
// marks are drawn only where nothing is marked. A mark that may be hidden marks apart where it is seen (`MarkSeen`),
// where nothing stands over it, and is drawn only there, unless a mesh marks it afterward (`Seen`).
enum class Stencil { Ignore, Mark, Unmarked, MarkSeen, Seen };

struct State {
    Depth depth = Depth::Ignore;
    Blending blending = Blending::None;
    Stencil stencil = Stencil::Ignore;
    // Takes alpha out of the picture, which tells the edge filter to leave lettering sharp.
    bool keepSharp = false;
};

void Apply(const State& state);
void SetStencil(Stencil stencil);
void Switch(GLenum capability, bool on);
void SetScissor(const std::optional<Rect>& pixels);
// And the marks of the stencil.
void ClearDepth();
// The depths and the marks too.
void Clear(Color color);

void BindTexture(Unit unit, GLuint texture);
// These two work on the texture bound last.
void SetSampling(GLint minFilter, GLint wrap);
void Upload(const Image& image);

// Enables an attribute of the bound vertex array. Bytes arrive as fractions.
void SetAttribute(GLuint location, int size, GLenum type, size_t stride, size_t offset);

template <class T>
void Fill(GLenum binding, GLuint buffer, const std::vector<T>& data, GLenum usage) {
    glBindBuffer(binding, buffer);
    glBufferData(binding, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

// An offset into a buffer, in the form GL takes it.
inline const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace Engine::Gl
