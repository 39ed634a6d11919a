#pragma once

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

} // namespace Content
