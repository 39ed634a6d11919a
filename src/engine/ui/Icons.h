#pragma once

#include "engine/render/Sprite.h"

#include <string_view>

namespace Engine {

/// The sprite of the resource Icons/<name>, read once and shared. Throws when there is no such icon.
SpritePtr IconSprite(std::string_view name);

} // namespace Engine
