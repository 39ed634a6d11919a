#pragma once

#include "engine/core/Math.h"
#include "engine/render/Environment.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

// One look at the world, by a camera, a dialog or a photograph: all that the passes need to know about it.
struct View {
    Mat4 worldToClip{1};
    Vec3 eye{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    float farPlane = 1000;
    Environment environment{};
    float time = 0; // seconds, for the water
};

// Left-handed, into GL's clip space.
inline Mat4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

inline Vec3 Project(const Mat4& matrix, Vec3 point) {
    const Vec4 projected = matrix * Vec4(point, 1);
    return Vec3(projected) / projected.w;
}

} // namespace Engine
