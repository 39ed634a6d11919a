// A long stay in the finished park, with an errand every half minute. Once the park has filled, nothing may pile up.
#include "app/storage/Saved.h"
#include "economy/ledger/LevelManager.h"
#include "engine/async/Timers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenRunner.h"
#include "playtest/FinishedPark.h"
#include "playtest/Player.h"
#include "playtest/proof/Calm.h"
#include "playtest/proof/Errands.h"

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Playtest {

using namespace Engine;
using namespace TWGame;

namespace {

constexpr double kUsualMinutes = 14;
// Gauges are not read before this point, so the filling of the park never counts as growth.
constexpr double kWarmUpSeconds = 10 * 60;
constexpr double kRoundSeconds = 30;
constexpr double kErrandSeconds = 10;
constexpr int kLevel = 20;

double HeapMegabytes() {
    constexpr double kMegabyte = 1 << 20;
#if __has_feature(address_sanitizer)
    // Under the address sanitizer malloc is replaced, so its own allocator has to be asked.
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / kMegabyte;
#else
    // Large blocks are mapped separately and missing from uordblks, so hblkhd is added.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
#endif
}

struct Gauge {
    const char* name;
    double (*read)();
    // 0.05 lets the last low stand 5% above the first.
    double mostGrowth; ///< a share
    double slack;      ///< on top of that, for what comes and goes with the visitors
    std::vector<double> readings;
};

// By the lowest readings, which a leak raises and a passing crowd does not.
void ExpectLevel(Player& player, const Gauge& gauge) {
    constexpr std::ptrdiff_t kLongestStretch = 20;
    const std::vector<double>& readings = gauge.readings;
    // Half the readings at most, so the two stretches never overlap. Eight readings give stretches
    // of 4; the cap of 20 applies from 40 readings on. At least two readings are needed, or both
    // ranges are empty and have no minimum.
    const std::ptrdiff_t stretch = std::min(kLongestStretch, std::ssize(readings) / 2);
    const double first = *std::min_element(readings.begin(), readings.begin() + stretch);
    const double last = *std::min_element(readings.end() - stretch, readings.end());
    player.notes[gauge.name] = {std::round(first * 10) / 10, std::round(last * 10) / 10};
    // With a share of 0.05 and a slack of 40, a first low of 100 allows a last low of 145.
    player.Expect(last <= first * (1 + gauge.mostGrowth) + gauge.slack, fmt::format("{} to stay level", gauge.name));
}

void PlayARound(Player& player, Random& random) {
    // Fixed before the errand, so the idle time at the end fills whatever the errand left of the
    // round.
    const double end = player.SecondsPlayed() + kRoundSeconds;
    RunAnErrand(player, random, kErrandSeconds);
    player.Wait(1);
    CloseEverything(player);
    player.Idle(end - player.SecondsPlayed());
}

} // namespace

void PlaySoak(Player& player) {
    const double seconds = player.GetOptions().minutes.value_or(kUsualMinutes) * 60;
    // 600 seconds of warm-up and four rounds of 30 make 720, enough for ExpectLevel to have two
    // stretches to compare.
    player.Expect(seconds >= kWarmUpSeconds + 4 * kRoundSeconds, "at least 12 minutes to play");
    Gauge gauges[] = {
        {"heap_mb", HeapMegabytes, 0.05, 0},
        {"objects", []() -> double { return Service<World>().ObjectCount(); }, 0.05, 500},
        {"timers", []() -> double { return RunningTimerCount(); }, 0.05, 40},
        {"tweens", []() -> double { return Service<TweenRunner>().Count(); }, 0.05, 15},
    };
    Random random(player.GetOptions().seed);
    Log::Capture log;
    player.Launch([] {
        SaveFinishedPark(GroundPartType::Part3);
        Saved::SetInt(LevelManager::Keys::LEVEL_KEY, kLevel);
    });
    while (player.SecondsPlayed() < seconds) {
        PlayARound(player, random);
        for (const std::string& line : log.Lines())
            player.Expect(line.find("is stuck") == std::string::npos, "no visitor to get stuck: " + line);
        // Each line is checked once, and the captured text does not build up in the heap that is
        // about to be measured.
        log.Clear();
        // Warm-up rounds still have their log checked; they just leave no readings.
        if (player.SecondsPlayed() < kWarmUpSeconds)
            continue;
        for (Gauge& gauge : gauges)
            gauge.readings.push_back(gauge.read());
    }
    for (const Gauge& gauge : gauges)
        ExpectLevel(player, gauge);
}

} // namespace Playtest
