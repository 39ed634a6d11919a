#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine::Gl {

// A shader program. One source holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`; what passes between
// them is declared once, as `varying`.
class Program {
public:
    // Throws std::runtime_error with the compiler's complaint.
    explicit Program(const std::string& source);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;

    // For the program in use. Names are literals; one that the program lacks is ignored.
    void Set(std::string_view name, float value);
    void Set(std::string_view name, Vec2 value);
    void Set(std::string_view name, Vec3 value);
    void Set(std::string_view name, Vec4 value);
    void Set(std::string_view name, Color value);
    void Set(std::string_view name, const Mat4& value);
    void Set(std::string_view name, std::span<const Vec4> values);

private:
    GLint Location(std::string_view name);
    void Attach(GLenum stage, const std::string& source) const;

    GLuint id_;
    std::unordered_map<std::string_view, GLint> locations_;
};

} // namespace Engine::Gl
