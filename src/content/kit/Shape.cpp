/*
 * Edits the newest part of a model's triangle list, from the shape's first triangle to the end, in
 * place. Moves and turns become a matrix, which Transform passes on to Warp, the one place where
 * corners are moved. Mirrors and repeats go through Copy, which appends to the same list, so calls
 * later in the chain also act on the copies. Colour calls end in the Paint that takes a function.
 */
#include "content/kit/Shape.h"

#include "content/kit/Model.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

namespace Content {

using Engine::Mat4;

namespace {

// Corresponds to a slope of about 53 degrees: anything steeper does not count as facing up.
constexpr float kUpwardNormalY = 0.6f;
const Mat4 kIdentity(1);

/// A number in [-1, 1] that depends only on the place, so corners that meet are given the same.
float Noise(Vec3 position, int seed) {
    constexpr float kCellsPerUnit = 97;
    auto hash = static_cast<std::uint32_t>(seed) * 0x9E3779B9u;
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding to a grid of 1/97 unit comes first, so that tiny float differences between
        // meeting corners seldom matter. Negative cells wrap to large unsigned values, which is
        // well defined.
        hash ^= static_cast<std::uint32_t>(std::lround(position[axis] * kCellsPerUnit));
        hash *= 0x85EBCA6Bu;
        hash ^= hash >> 13;
    }
    // The remainder runs from 0 to 2000, so the result goes from -1 to 1 in steps of 0.001.
    return static_cast<float>(hash % 2001) / 1000 - 1;
}

Mat4 Rotation(float degrees, Vec3 axis) {
    return glm::rotate(kIdentity, glm::radians(degrees), axis);
}

void Flip(Model::Triangle& triangle) {
    // Swapping two corners reverses the winding, which turns the triangle to face the other way.
    std::swap(triangle.corners[1], triangle.corners[2]);
}

} // namespace

Shape& Shape::At(Vec3 offset) {
    return Transform(glm::translate(kIdentity, offset));
}

Shape& Shape::Turn(float x, float y, float z) {
    return Transform(Rotation(y, {0, 1, 0}) * Rotation(x, {1, 0, 0}) * Rotation(z, {0, 0, 1}));
}

Shape& Shape::Aim(Vec3 direction) {
    // Takes the shortest rotation from +y. The length of `direction` does not matter, but it must
    // not be zero.
    return Transform(glm::mat4_cast(glm::quat(Vec3(0, 1, 0), glm::normalize(direction))));
}

Shape& Shape::Scale(float x, float y, float z) {
    return Transform(glm::scale(kIdentity, {x, y, z}));
}

Shape& Shape::Transform(const Mat4& matrix) {
    // A negative determinant means that the matrix mirrors, which would turn the shape inside out.
    // Scaling by (-1, 1, 1) needs the flip; (-1, 1, -1) is a half turn and does not.
    if (glm::determinant(matrix) < 0) {
        std::ranges::for_each(std::span(model_.triangles_).subspan(first_), Flip);
    }
    return Warp([&](Vec3 position) { return Vec3(matrix * glm::vec4(position, 1)); });
}

Shape& Shape::Taper(float topScale) {
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    for (const auto& triangle : std::span(model_.triangles_).subspan(first_)) {
        for (const auto& corner : triangle.corners) {
            bottom = std::min(bottom, corner.position.y);
            top = std::max(top, corner.position.y);
        }
    }
    // Catches a flat shape, which would divide by zero below, and an empty one, whose limits are
    // still at their starting values.
    if (top <= bottom) {
        return *this;
    }
    return Warp([&](Vec3 position) {
        // With topScale 0.5 and a height from 0 to 4, a corner at y = 1 is scaled by 0.875 and one
        // at y = 4 by 0.5. The narrowing is towards the y axis, not the shape's own middle.
        const float scale = glm::mix(1.0f, topScale, (position.y - bottom) / (top - bottom));
        return position * Vec3(scale, 1, scale);
    });
}

Shape& Shape::Roughen(float amount, int seed) {
    return Warp([&](Vec3 position) {
        // Three noise seeds per call keep the axes independent, and multiplying by 3 keeps
        // neighbouring seeds from sharing any: seed 1 uses 3, 4 and 5, seed 2 uses 6, 7 and 8.
        const Vec3 nudge(Noise(position, 3 * seed), Noise(position, 3 * seed + 1), Noise(position, 3 * seed + 2));
        return position + amount * nudge;
    });
}

Shape& Shape::Warp(const std::function<Vec3(Vec3)>& move) {
    for (auto& triangle : std::span(model_.triangles_).subspan(first_)) {
        for (auto& corner : triangle.corners) {
            corner.position = move(corner.position);
        }
    }
    return *this;
}

Shape& Shape::Mirror() {
    // Noted before copying, so that the loop below rebinds the reflected triangles and leaves the
    // originals on their joints.
    const std::size_t reflection = model_.triangles_.size();
    Copy(1, [](int) { return glm::scale(kIdentity, {-1, 1, 1}); });
    for (auto& triangle : std::span(model_.triangles_).subspan(reflection)) {
        for (auto& corner : triangle.corners) {
            // Corners on no joint, or on a joint without a twin, keep their binding.
            if (corner.joint != Model::kNoJoint && model_.joints_[corner.joint].twin != Model::kNoJoint) {
                corner.joint = model_.joints_[corner.joint].twin;
            }
        }
    }
    return *this;
}

Shape& Shape::MirrorZ() {
    return Copy(1, [](int) { return glm::scale(kIdentity, {1, 1, -1}); });
}

Shape& Shape::Repeat(int count, Vec3 step) {
    // The original counts as one: a count of 3 adds two copies, at one and two steps.
    return Copy(count - 1, [&](int copy) { return glm::translate(kIdentity, step * static_cast<float>(copy)); });
}

Shape& Shape::Around(int count, Vec3 axis) {
    // A count of 4 adds copies at 90, 180 and 270 degrees. The full turn is left out, as it would
    // cover the original.
    return Copy(count - 1, [&](int copy) { return Rotation(360.0f * copy / count, axis); });
}

Shape& Shape::TwoSided() {
    const std::size_t backs = model_.triangles_.size();
    Copy(1, [](int) { return kIdentity; });
    // An identity matrix does not mirror, so Transform has left the winding alone and the backs
    // have to be flipped here.
    std::ranges::for_each(std::span(model_.triangles_).subspan(backs), Flip);
    return *this;
}

Shape& Shape::Paint(Color color) {
    return Paint([color](const Facet&) { return color; });
}

Shape& Shape::Paint(const std::function<Color(const Facet&)>& painter) {
    for (auto& triangle : std::span(model_.triangles_).subspan(first_)) {
        triangle.color = painter({triangle.Center(), triangle.Normal(), triangle.color});
    }
    return *this;
}

Shape& Shape::Top(Color color) {
    return Paint([color](const Facet& facet) { return facet.normal.y > kUpwardNormalY ? color : facet.color; });
}

Shape& Shape::Dapple(float amount, int seed) {
    // The noise is taken at the facet's centre, so a triangle gets one even tone. An amount of
    // 0.05 gives factors from 0.95 to 1.05.
    return Paint(
        [&](const Facet& facet) { return Palette::Shade(facet.color, 1 + amount * Noise(facet.center, seed)); });
}

Shape& Shape::On(std::string_view joint) {
    const int index = model_.JointIndex(joint);
    for (auto& triangle : std::span(model_.triangles_).subspan(first_)) {
        for (auto& corner : triangle.corners) {
            if (corner.joint == Model::kNoJoint) {
                corner.joint = index;
            }
        }
    }
    return *this;
}

Shape& Shape::Copy(int copies, const std::function<Mat4(int)>& placeOf) {
    auto& triangles = model_.triangles_;
    // Set aside before the loop because the list grows, and may move in memory, while copies are
    // added. It also makes every copy one of the original instead of doubling the earlier copies.
    const std::vector<Model::Triangle> original(triangles.begin() + static_cast<std::ptrdiff_t>(first_),
                                                triangles.end());
    for (int copy = 1; copy <= copies; ++copy) {
        // Begun before the insertion, so that it covers the new triangles alone and the transform
        // leaves the earlier ones where they are.
        Shape added = model_.Begin();
        triangles.insert(triangles.end(), original.begin(), original.end());
        added.Transform(placeOf(copy));
    }
    return *this;
}

} // namespace Content
