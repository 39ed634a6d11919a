#pragma once

#include "engine/render/Visuals.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Lighting.h"

#include <optional>
#include <vector>

namespace Engine::Gl {

// Draws the sea and the sky. Both come after the solid meshes, so that only the pixels left over are shaded.
class BackdropPass {
public:
    explicit BackdropPass(Device& device) : device_(device) {}

    void DrawSea(const Lighting& lighting, const Visuals& visuals);
    // The picture must have been cleared to the colour of the horizon.
    void DrawSky(const Lighting& lighting);

private:
    void BindShore(const std::vector<Rect>& land);

    Device& device_;
    TextureHandle shore_;
    Rect shoreArea_;
    std::optional<std::vector<Rect>> mappedLand_;
};

} // namespace Engine::Gl
