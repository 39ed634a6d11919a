/*
 * Publishes the drawable size on each poll and draws frames into the context. When the renderer
 * runs in software, the time of each frame goes to the governor, whose choice then sets the
 * quality of later frames; otherwise the default quality is used and nothing is timed.
 */
#include "engine/display/GlDisplay.h"

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"

#include <chrono>

namespace Engine {

GlDisplay::GlDisplay(SdlContext::Place place, const std::string& title, glm::ivec2 size)
    : context_(place, title, size) {}

Display::State GlDisplay::Poll() {
    const glm::ivec2 size = context_.PixelSize();
    Screen& screen = Service<Screen>();
    screen.width = size.x;
    screen.height = size.y;
    return State::Shown;
}

void GlDisplay::DrawFrame() {
    const glm::ivec2 size = context_.PixelSize();
    if (!renderer_.IsSoftware()) {
        renderer_.DrawToWindow(size, {});
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    renderer_.DrawToWindow(size, governor_.Choose(size));
    // OpenGL may return with commands still queued, so without this wait the measured time could
    // leave out much of the drawing.
    glFinish();
    governor_.Record(std::chrono::steady_clock::now() - start);
}

Display::Graphics GlDisplay::Describe() const {
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    return {text(GL_RENDERER), text(GL_VERSION)};
}

std::unique_ptr<Display> OpenOffscreenDisplay(glm::ivec2 size) {
    return std::make_unique<GlDisplay>(SdlContext::Place::Memory, "", size);
}

} // namespace Engine
