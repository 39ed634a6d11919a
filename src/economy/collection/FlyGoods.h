#pragma once

#include "economy/collection/CollectionType.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>

namespace TWGame {

/// Shows coins, diamonds or experience flying from the avatar to their counter on the HUD. It pays nothing.
void FlyGoods(CollectionType type, std::int64_t count, std::function<void()> onCompleted = {});

/// The same for what she has picked up off the ground: the goods burst from `from`, where it lay by her feet.
void FlyGoodsFrom(Engine::Vec3 from, CollectionType type, std::int64_t count, std::function<void()> onCompleted = {});

} // namespace TWGame
