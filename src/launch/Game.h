#pragma once

#include "engine/core/Runtime.h"
#include "engine/storage/DataFolder.h"
#include "launch/LaunchOptions.h"

#include <optional>

namespace Platform {
struct Settings;
}

namespace Launch {

/// One run of the whole game, put together from the chosen display, speaker, clock and data folder. The program, the
/// tools and the whole-game tests all launch it this way. Ending it is an orderly quit: the game goes to the
/// background, which saves it, and then ends.
class Game {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Throws one line fit for the player when the settings, the display or the data folder cannot be used.
    explicit Game(const LaunchOptions& options = {});
    ~Game();

    /// Runs one frame, as if it had taken that long.
    void Step(double seconds = kFrameSeconds);
    /// Runs that much of the game as fast as it will go.
    void Run(double seconds);
    /// Plays in real time until the window is closed, or a signal asks it to stop.
    void Play();

    void SetInBackground(bool inBackground);

private:
    void ProvideTimeAndChance(const LaunchOptions& options);
    void OpenDataFolder(const std::filesystem::path& path, const Platform::Settings& settings);

    /// Ahead of the runtime, so that the folder is held until the last save is done.
    std::optional<Engine::DataFolder> dataFolder_;
    Engine::Runtime runtime_;
};

} // namespace Launch
