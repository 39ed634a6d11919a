#pragma once

namespace TWGame {

/// What the avatar is doing, apart from walking.
enum class CharacterAnimationState { Normal, TouchDino, FeedDino, DigRelics };

} // namespace TWGame
