#pragma once

#include "economy/collection/CollectionType.h"

#include <cstdint>
#include <functional>

namespace TWGame {

/// Shows coins, diamonds or experience flying from the avatar to their counter on the HUD. It pays nothing.
void FlyGoods(CollectionType type, std::int64_t count, std::function<void()> onCompleted = {});

} // namespace TWGame
