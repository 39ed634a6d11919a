/*
 * Ties the life of a GL object to a C++ value, so a context must be current when one is made or
 * destroyed.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace Engine::Gl {

// Owns one GL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Generate(1, &id_); }
    ~Handle() { Delete(1, &id_); }
    // The source keeps 0, a name that the glDelete functions ignore.
    Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    // The old object passes to `other` and is deleted along with it.
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }

    operator GLuint() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

} // namespace Engine::Gl
