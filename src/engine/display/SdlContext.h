#pragma once

#include "engine/core/Math.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace Engine {

/// One SDL window and its OpenGL ES 3 context, which is current for as long as this lives. The window starts hidden.
class SdlContext {
public:
    enum class Place { Desktop, Memory };

    /// A process keeps to the place it asks for first. Throws one line fit for the player.
    SdlContext(Place place, const std::string& title, glm::ivec2 size);

    SDL_Window* Window() const { return window_.get(); }
    /// In the desktop's units, which on a dense screen are several pixels each.
    glm::ivec2 WindowSize() const;
    glm::ivec2 PixelSize() const;

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context_{nullptr, SDL_GL_DeleteContext};
};

} // namespace Engine
