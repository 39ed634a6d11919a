#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/Target.h"
#include "engine/render/gl/WorldPass.h"

#include <span>

namespace Engine {
class Overlay;
}

namespace Engine::Gl {

// Draws the overlays over the finished world, and the 3D models that stand in them.
class OverlayPass {
public:
    OverlayPass(Device& device, WorldPass& world) : device_(device), world_(world), flat_(device) {}

    // Runs the overlays' own code. Call it before anything of the frame is drawn.
    void Collect(std::span<Overlay* const> overlays, glm::ivec2 screenSize);
    void Draw(const Output& output);

private:
    void DrawModels(const DrawList::Batch& batch, const Output& output);

    Device& device_;
    WorldPass& world_;
    FlatPass flat_;
    DrawList list_;
    Target models_;
};

} // namespace Engine::Gl
