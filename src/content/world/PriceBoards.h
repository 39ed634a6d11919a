#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {
class Object;
}

// The three kinds of price board: a pad to stand on, with a tag that hovers over it. Each call adds the board and its
// volumes to `group`, which stands on the ground in the middle of the pad.
namespace Content {

/// Blue, or grey while it is locked, with an arrow turned by `yaw` toward the ground that it opens.
void AddOpeningBoard(Engine::Object& group, float yaw);
/// Purple, with a dinosaur's footprint.
void AddUpgradeBoard(Engine::Object& group);
/// Orange, with a hammer.
void AddBuildingBoard(Engine::Object& group);

/// What is drawn of a pad from above, `inset` inside its edge: a rounded square round its middle, in the pad's x and z,
/// its corners in turn.
std::vector<Engine::Vec2> PadOutline(float inset = 0);

/// Whether feet standing at `feet` are where the pad `pad` (the object drawn, whose outline `PadOutline` gives) takes
/// its coins.
bool InPayingReach(const Engine::Object& pad, Engine::Vec3 feet);

} // namespace Content
