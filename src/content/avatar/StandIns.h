#pragma once

namespace Engine {
class Assets;
}

namespace Content {

// PENDING(AvatarModel): delete StandIns.h and StandIns.cpp once "Models/Avatar" and "Models/BalanceCar" are drawn.
void RegisterAvatarStandIns(Engine::Assets& assets);

} // namespace Content
