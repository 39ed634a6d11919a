#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>
#include <string>

// How fossils are shown, wherever that is.
namespace TWGame {

struct FossilMetaModel;
struct FossilModel;

Engine::SpritePtr FossilIcon(const FossilMetaModel& kind);
/// Null for a kind that the table lacks.
Engine::SpritePtr FossilIcon(const FossilModel& fossil);

/// Like "00:04:59". Whole days are left out.
std::string CloningTimeText(std::int64_t milliseconds);

} // namespace TWGame
