#pragma once

namespace Engine {
class Assets;
}

namespace Content {

/// The layouts of the level-up and of the things found on the road.
void RegisterRewardDialogs(Engine::Assets& assets);

} // namespace Content
