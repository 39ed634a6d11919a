#pragma once

#include "economy/collection/CollectionAnimationPresenter.h"

namespace Engine {
class Assets;
}

namespace Content {

/// A new child "CollectionAnimation" from which collected goods burst, with its "+count" tip.
TWGame::CollectionAnimationPresenter& AddCollectionAnimation(Engine::Object& parent, Engine::Vec3 position = {});

/// The flying coin, diamond and star, and the canvas that they end their flight on.
void RegisterFlyingGoods(Engine::Assets& assets);

} // namespace Content
