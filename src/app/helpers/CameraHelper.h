#pragma once

#include "app/Prelude.h"

namespace TWGame::CameraHelper {

/// The main camera's usual pose, relative to the avatar's root.
inline constexpr Vec3 kUsualOffset{0, 35.35332f, -42.13244f};
inline constexpr Vec3 kUsualEuler{40, 0, 0};

/// Glides the main camera back to its usual pose.
void ReturnBehindAvatar(float seconds);

/// Whether another camera, such as a mini game's close-up, has taken over from the main one.
bool IsCloseUp();

/// Switches from one camera's object to another's, which glides from the first one's view to its own.
void SmoothnessChangeCamera(Object& fromCamera, Object& toCamera, float duration = 1);

} // namespace TWGame::CameraHelper
