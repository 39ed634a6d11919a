/*
 * Drives a bare engine in fixed frames of a sixtieth of a second, so durations here are simulated
 * time.
 */
#include "support/EngineTest.h"

#include "engine/core/Random.h"

#include <cmath>

using namespace Engine;

EngineTest::EngineTest() : clock(&runtime->Provide<WallClock>(std::make_unique<SimulatedWallClock>())) {
    runtime->Provide<Random>(std::make_unique<Random>(1));
}

EngineTest::~EngineTest() {
    // Ended before the check, so that exceptions logged during shutdown are caught as well.
    runtime.reset();
    EXPECT_EQ(exceptions.Lines(), std::vector<std::string>());
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        runtime->Step(kFrame);
}

void EngineTest::Run(double seconds) {
    // Rounded, since truncating could lose a frame to floating-point error: 2.5 seconds are 150
    // frames.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (double waited = 0; !condition() && waited < seconds; waited += kFrame)
        Step();
    return condition();
}
