#pragma once

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/RenderStats.h"

#include <memory>
#include <string>

namespace Engine {

class Object;
struct Photo;

/// Where the game is seen and touched: a window, a picture in memory, or nowhere. `Service<Display>()`.
class Display {
public:
    /// What the player has done with the window.
    enum class State { Shown, Minimized, Closed };

    struct Graphics {
        std::string name;
        std::string version;
    };

    virtual ~Display() = default;

    /// Keeps `Screen` current, and passes what the player has done since the last call on to `Input`.
    virtual State Poll() = 0;
    /// Draws the game as it stands, and returns when that is done.
    virtual void DrawFrame() = 0;

    /// The game as it stands now, whether or not any frame was drawn before.
    virtual Image Screenshot() = 0;
    virtual Image Photograph(Object& subject, const Photo& photo) = 0;

    /// Of the last frame or screenshot.
    virtual RenderStats Stats() const = 0;
    virtual Graphics Describe() const = 0;
};

inline constexpr glm::ivec2 kSmallestWindow{180, 320};

/// These two throw one line fit for the player when there is no screen or no usable OpenGL ES 3.
std::unique_ptr<Display> OpenWindow(const std::string& title, glm::ivec2 size);
std::unique_ptr<Display> OpenOffscreenDisplay(glm::ivec2 size);

/// Draws nothing, and its pictures are blank.
std::unique_ptr<Display> OpenNullDisplay(glm::ivec2 size);

} // namespace Engine
