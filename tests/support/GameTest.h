#pragma once

#include "engine/core/Log.h"
#include "launch/Game.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>

namespace Engine {
class Button;
class SimulatedWallClock;
} // namespace Engine

/// A test of the whole game with its real content, without a display. It fails if an exception is logged that the test
/// does not clear from `exceptions`.
class GameTest : public testing::Test {
protected:
    ~GameTest() override;

    /// Starts the game at its splash scene. `prepare` runs first: the place to write saved values or stand-in tables.
    void Launch(std::function<void()> prepare = {});
    /// Launches, and runs until the park has taken over.
    void EnterPark(std::function<void()> prepare = {});
    /// Quits, and enters the park again that many seconds later with what was saved. `edit` may change the save.
    void Relaunch(double secondsAway = 0, std::function<void()> edit = {});

    void Step(int frames = 1);
    void Run(double seconds) { game->Run(seconds); }
    /// Steps until the condition holds, and tells whether it did in time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
    /// Taps the screen where the button is.
    void Tap(const Engine::Button& button);

    static Engine::SimulatedWallClock& Clock();

    Engine::Log::Capture log;
    Engine::Log::Capture exceptions{Engine::Log::Level::Exception};
    Launch::LaunchOptions options;
    std::optional<Launch::Game> game;
};
