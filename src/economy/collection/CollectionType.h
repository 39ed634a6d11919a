#pragma once

namespace TWGame {

/// What flies in a collection animation. It chooses the sounds and the icon of the "+count" tip.
enum class CollectionType { Custom, Coin, Diamond, Exp };

} // namespace TWGame
