#pragma once

#include "app/Prelude.h"

namespace TWGame::CameraHelper {

/// Switches from one camera's object to another's, which glides from the first one's view to its own.
void SmoothnessChangeCamera(Object& fromCamera, Object& toCamera, float duration = 1);

} // namespace TWGame::CameraHelper
