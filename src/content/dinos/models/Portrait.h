#pragma once

#include "content/dinos/models/Species.h"
#include "engine/render/ModelIcon.h"

// How a species is photographed for its two icons.
namespace Content::Dinos {

/// Close on the head.
Engine::IconView PortraitView(const Species& species);
Engine::IconView WholeBodyView(const Species& species);

} // namespace Content::Dinos
