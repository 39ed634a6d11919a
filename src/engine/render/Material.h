#pragma once

#include "engine/core/Color.h"

#include <memory>

namespace Engine {

class Texture;

enum class Shading {
    Lit,   // sunlight, sky light and shadows
    Unlit, // the colours as they are: lamps, flashes, markers
    Water, // lit, with drifting ripples: ponds and pools (the open sea is a Sea)
};

// How a mesh's surface is drawn. The colour on screen is the vertex colour times the tint times the texture.
struct Material {
    Shading shading = Shading::Lit;
    Color tint{1, 1, 1, 1};
    bool translucent = false; // blends by alpha and casts no shadow
    bool twoSided = false;
    std::shared_ptr<const Texture> texture{};

    // Lit, white and opaque: shows a mesh in its own colours.
    static const std::shared_ptr<const Material>& Default();
};

using MaterialPtr = std::shared_ptr<const Material>;

// As in MakeMaterial({.tint = gold}).
MaterialPtr MakeMaterial(Material material);

} // namespace Engine
