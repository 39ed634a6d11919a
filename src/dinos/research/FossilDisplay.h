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

/// Its kind's own name, as "fossil_" and its id name it in the string tables, or "Fossil" for one that they do not.
std::string FossilName(const FossilMetaModel& kind);

/// Like "00:04:59". Whole days are left out.
std::string CloningTimeText(std::int64_t milliseconds);

} // namespace TWGame
