#pragma once

#include "app/Prelude.h"

namespace Engine {
class Camera;
}

// The lens of the stroke game. Two camera poses serve animals from 3 to 18 long, so the zoom makes up the difference.
namespace TWGame {

/// Zooms a camera, which stands at its final pose, until the dinosaur fills the picture once it has turned to it.
void FrameCloseUp(Camera& camera, Object& dino, float seconds);
/// Lets the main camera take over the close-up's zoom and ease back to its own.
void LeaveCloseUp(const Camera& closeUp, Camera& main, float seconds);

} // namespace TWGame
