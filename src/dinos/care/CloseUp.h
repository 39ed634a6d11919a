#pragma once

#include "app/Prelude.h"

namespace Engine {
class Camera;
}

// The framing of the stroke game. Two camera poses serve animals from 3 to 18 long, so the camera's mount and its lens
// make up the difference.
namespace TWGame {

/// Slides the camera's parent sideways until the dinosaur is in the middle, and zooms until it fills the picture.
void FrameCloseUp(Camera& camera, const Object& dino, float seconds);
/// Lets the main camera take over the close-up's zoom and ease back to its own.
void LeaveCloseUp(const Camera& closeUp, Camera& main, float seconds);

} // namespace TWGame
