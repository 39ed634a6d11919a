#pragma once

#include "engine/render/Photo.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SightLines.h"
#include "engine/render/Visuals.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/render/gl/ShadowPass.h"
#include "engine/render/gl/Target.h"
#include "engine/render/gl/WorldPass.h"

#include <optional>
#include <span>

namespace Engine::Gl {

// Draws the running game with OpenGL ES 3: the cameras into a picture of the world, that picture onto the screen, and
// the overlays over it. The GL context must be current for as long as it lives.
class Renderer {
public:
    Renderer();

    bool IsSoftware() const { return device_.IsSoftware(); }

    void DrawToWindow(glm::ivec2 size, const Quality& quality);
    // At the best quality, and with no shadow left for a later frame.
    Image Screenshot(glm::ivec2 size);
    Image Photograph(Object& subject, const Photo& photo);

    // Of the last frame or screenshot.
    RenderStats Stats() const { return stats_; }

private:
    void DrawFrame(const Output& output, const Quality& quality, bool catchUp);
    void DrawCameras(const Viewers& viewers, glm::ivec2 size, const Quality& quality, bool catchUp);

    Device device_;
    WorldPass world_{device_};
    OverlayPass overlays_{device_, world_};
    ShadowPass shadows_;
    std::optional<ShadowPass> photoShadows_;
    SightLines sightLines_;
    Target scene_;
    Target screenshot_;
    Target photo_;
    RenderStats stats_;
};

} // namespace Engine::Gl
