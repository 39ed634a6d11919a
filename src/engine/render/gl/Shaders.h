#pragma once

#include <array>
#include <string>

// The sources of all shader programs, in the form that Program takes.
namespace Engine::Gl::Shaders {

// A variant of a program is a set of these bits. Each defines its macro in front of the source.
enum Feature : unsigned {
    kInstanced = 1 << 0, // a matrix for each instance
    kJointed = 1 << 1,   // a matrix for each joint of each instance
    kDepthOnly = 1 << 2,
    kUnlit = 1 << 3,
    kWater = 1 << 4,
    kTextured = 1 << 5,
    kBox = 1 << 6,
    kGlyph = 1 << 7,
    kSmoothEdges = 1 << 8,
    kSoftShadows = 1 << 9,
};
constexpr std::array kFeatureMacros{"INSTANCED", "JOINTED", "DEPTH_ONLY", "UNLIT",        "WATER",
                                    "TEXTURED",  "BOX",     "GLYPH",      "SMOOTH_EDGES", "SOFT_SHADOWS"};

using Source = std::string (*)();

std::string Mesh();
std::string Sea();
std::string Sky();
// What a DrawList holds: textured, a box, a glyph, or else plain colour.
std::string Flat();
// Draws a finished target over the viewport.
std::string Composite();

} // namespace Engine::Gl::Shaders
