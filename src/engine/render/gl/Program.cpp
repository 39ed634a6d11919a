/*
 * Compiles and links one source as both stages, then sets uniforms by name through a cache of
 * their locations. The constructor also ties each known sampler to its texture unit, so that
 * drawing code only has to bind textures to units.
 */
#include "engine/render/gl/Program.h"

#include "engine/render/gl/State.h"

#include <array>
#include <stdexcept>

namespace Engine::Gl {
namespace {

constexpr const char* kHeader = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

constexpr std::array<std::pair<const char*, Unit>, 5> kSamplers{{{"uPicture", Unit::Picture},
                                                                 {"uStillShadows", Unit::StillShadows},
                                                                 {"uMovingShadows", Unit::MovingShadows},
                                                                 {"uRipples", Unit::Ripples},
                                                                 {"uShore", Unit::Shore}}};

using InfoLog = std::array<char, 1024>;

} // namespace

Program::Program(const std::string& source) : id_(glCreateProgram()) {
    // The same text serves both stages: `varying` turns into `out` for the vertex stage and `in`
    // for the fragment stage, so the two declarations can't drift apart.
    Attach(GL_VERTEX_SHADER, "#define VERTEX\n#define varying out\n" + source);
    Attach(GL_FRAGMENT_SHADER, "#define FRAGMENT\n#define varying in\n" + source);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked == 0) {
        InfoLog log{};
        glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("a shader does not link: ") + log.data());
    }
    // glUniform calls act on the program in use, so it must be current before the samplers are
    // set. It stays in use afterwards.
    Use();
    for (const auto& [name, unit] : kSamplers) {
        // A sampler that this program lacks has location -1, which GL ignores.
        glUniform1i(Location(name), static_cast<GLint>(unit));
    }
}

Program::~Program() {
    glDeleteProgram(id_);
}

void Program::Use() const {
    glUseProgram(id_);
}

void Program::Set(std::string_view name, float value) {
    glUniform1f(Location(name), value);
}

void Program::Set(std::string_view name, Vec2 value) {
    glUniform2f(Location(name), value.x, value.y);
}

void Program::Set(std::string_view name, Vec3 value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void Program::Set(std::string_view name, Vec4 value) {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void Program::Set(std::string_view name, Color value) {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void Program::Set(std::string_view name, const Mat4& value) {
    // GLM and GL both store columns one after another, so nothing needs transposing.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view name, std::span<const Vec4> values) {
    // Fills an array uniform from its first element on. `values` must not be empty, because its
    // front is read.
    glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

GLint Program::Location(std::string_view name) {
    // The key is a view that doesn't own its text, so the name must live as long as the program.
    const auto [entry, isNew] = locations_.try_emplace(name);
    if (isNew) {
        // A result of -1 is kept as well, so a missing name is looked up just once. The copy
        // supplies the closing zero that a view may lack.
        entry->second = glGetUniformLocation(id_, std::string(name).c_str());
    }
    return entry->second;
}

void Program::Attach(GLenum stage, const std::string& source) const {
    // GL joins the two texts. The header has to lead, since nothing but blanks and comments may
    // precede `#version`.
    const std::array texts{kHeader, source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(id_, shader);
    glDeleteShader(shader); // it lives on for as long as it is attached
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0) {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
    }
}

} // namespace Engine::Gl
