#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Launch {

enum class DisplayKind {
    Window,
    Offscreen, ///< draws only when asked for a screenshot or a frame
    None,
};

/// What a game is launched on. The defaults touch nothing outside the process, and give the same game every time.
struct LaunchOptions {
    DisplayKind display = DisplayKind::None;
    glm::ivec2 screenSize{540, 960};
    bool sound = false;

    std::optional<std::uint64_t> seed = 1; ///< none: seeded by the system
    /// Otherwise the wall clock is an `Engine::SimulatedWallClock` that starts at `startTimeMs`, if that is given.
    bool realTime = false;
    std::optional<std::int64_t> startTimeMs;

    std::filesystem::path dataFolder;   ///< empty: everything is kept in memory
    std::filesystem::path settingsFile; ///< empty: that of the data folder, if it has one

    /// Runs once the services stand and the content is registered, before the first scene.
    std::function<void()> prepare;
    std::string firstScene = "SplashScene"; ///< empty for none

    /// What a player gets: a window, sound, real time and chance.
    static LaunchOptions ForPlayer() {
        return {.display = DisplayKind::Window, .sound = true, .seed = std::nullopt, .realTime = true};
    }
};

} // namespace Launch
