#pragma once

#include "engine/anim/ParticleSettings.h"
#include "engine/render/Texture.h"

namespace Engine {

/// The white picture of a shape, shared by all effects.
const TexturePtr& TextureOf(ParticleShape shape);

} // namespace Engine
