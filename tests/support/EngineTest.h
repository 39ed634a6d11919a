#pragma once

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

/// A test with a bare running engine: no content, a simulated wall clock and a fixed seed. It fails if an exception
/// is logged that the test does not clear from `exceptions`.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void Run(double seconds);
    /// Steps until the condition holds, and tells whether it did in time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    Engine::Log::Capture log;
    Engine::Log::Capture exceptions{Engine::Log::Level::Exception};
    std::optional<Engine::Runtime> runtime{std::in_place};
    Engine::SimulatedWallClock* clock;
};
