#include "engine/display/SdlContext.h"

#include "engine/core/Log.h"
#include "engine/display/Display.h"

#include <fmt/format.h>

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNoGl = "OpenGL ES 3 is not available";
/// Room for the cache's index, which is a little over a megabyte, and for the shaders of many runs.
constexpr std::uintmax_t kLeastRoomForShaderCache = std::uintmax_t{16} << 20;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// The software renderer allocates and frees megabytes in every frame. Handing them back to the system each time makes
// frame times erratic.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

// Shrinks a window that would not fit on the desktop, keeping its shape.
glm::ivec2 FitToDesktop(glm::ivec2 size) {
    constexpr int kRoomForTitle = 40;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y <= desktop.h)
        return size;
    return glm::max(size * (desktop.h - kRoomForTitle) / size.y, kSmallestWindow);
}

/// Where Mesa keeps the shaders that it has compiled, as it looks for the folder.
fs::path ShaderCacheFolder() {
    const auto variable = [](const char* name) -> std::string_view {
        const char* value = std::getenv(name);
        return value != nullptr ? value : "";
    };
    if (const std::string_view folder = variable("MESA_SHADER_CACHE_DIR"); !folder.empty())
        return fs::path(folder) / "mesa_shader_cache";
    if (const std::string_view cache = variable("XDG_CACHE_HOME"); !cache.empty())
        return fs::path(cache) / "mesa_shader_cache";
    if (const std::string_view home = variable("HOME"); !home.empty())
        return fs::path(home) / ".cache" / "mesa_shader_cache";
    return {};
}

// Mesa writes its shader cache through a file mapped into memory, and a page of it that the disk has no room for ends
// the process with SIGBUS. On a disk that is all but full, the cache is left off for this run.
void KeepShaderCacheOffAFullDisk() {
    std::error_code error;
    fs::path folder = ShaderCacheFolder();
    while (!folder.empty() && !fs::exists(folder, error) && folder != folder.parent_path())
        folder = folder.parent_path();
    if (folder.empty())
        return;
    const fs::space_info room = fs::space(folder, error);
    if (error || room.available >= kLeastRoomForShaderCache)
        return;
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    Log::Info("The disk of {} has {} KiB free, so compiled shaders are not kept", folder.string(),
              room.available / 1024);
}

// SDL and the graphics driver stay until the process ends: Mesa leaks whenever it is unloaded.
void StartVideo(SdlContext::Place place) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        return;
    KeepFreedMemory();
    KeepShaderCacheOffAFullDisk();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without a driver GLX ends the process, where EGL reports a failure.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Left to itself SDL settles for its offscreen driver, and the game would run where nobody can see it.
    if (place == SdlContext::Place::Desktop)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    else
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("there is no screen to open a window on");
}

void ChooseOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        Fail(kNoGl);
}

} // namespace

SdlContext::SdlContext(Place place, const std::string& title, glm::ivec2 size) {
    StartVideo(place);
    ChooseOpenGlEs3();
    if (place == Place::Desktop)
        size = FitToDesktop(size);
    window_.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_)
        context_.reset(SDL_GL_CreateContext(Window()));
    if (!context_)
        Fail(kNoGl);
    SDL_SetWindowMinimumSize(Window(), kSmallestWindow.x, kSmallestWindow.y);
}

glm::ivec2 SdlContext::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(Window(), &size.x, &size.y);
    return glm::max(size, 1);
}

glm::ivec2 SdlContext::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(Window(), &size.x, &size.y);
    return glm::max(size, 1);
}

} // namespace Engine
