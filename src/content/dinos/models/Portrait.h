#pragma once

#include "content/dinos/models/Species.h"
#include "engine/render/Sprite.h"

// How a species is photographed for its two icons.
namespace Content::Dinos {

/// The head, on a round badge.
Engine::SpritePtr MakePortrait(const Species& species);
Engine::SpritePtr MakeWholeBodyIcon(const Species& species);

} // namespace Content::Dinos
