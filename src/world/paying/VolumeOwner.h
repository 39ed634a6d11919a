#pragma once

#include "app/Prelude.h"

#include <string>
#include <string_view>

namespace Engine {
class Collider;
}

// A trigger volume carries no data: it belongs to the view a fixed number of parents above it, which is named by its
// id. Each of these gives that id, or the empty text for a volume that has another tag or no such view.
namespace TWGame::VolumeOwner {

/// A misplaced volume is logged in the name of `reader`.
std::string Ground(const Engine::Collider& volume, std::string_view tag, int levelsUp, std::string_view reader);
std::string Construction(const Engine::Collider& volume, std::string_view tag);

inline constexpr int kOpeningBoardDepth = 3;
inline constexpr int kUpgradeBoardDepth = 4;

} // namespace TWGame::VolumeOwner
