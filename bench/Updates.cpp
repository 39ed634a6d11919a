// Frames without drawing: in the busy park, and with a crowd far beyond any that the game sends.
#include "BusyPark.h"
#include "Timings.h"
#include "Trials.h"
#include "content/island/IslandPlan.h"
#include "engine/core/LibraryTime.h"
#include "engine/core/Random.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/wharves/WharfManager.h"

#include <fstream>

namespace Bench {

using namespace TWGame;

namespace {

constexpr Vec3 kQuay{0, 3, 0};
constexpr Vec3 kPromenade{-3, 3, 21};
constexpr int kCrowd = 1000;

/// Up and down between the quay and the promenade, among the liner's party.
Timings TimeAStroll(Playtest::Player& player, double seconds) {
    Timings updates;
    const auto untimed = std::exchange(player.runFrame, [&](const auto& frame) { updates.Measure(frame); });
    // The end is fixed when this is created and counted in seconds played, not by the wall clock,
    // so a slow machine still plays the same stretch.
    const auto isOver = [&, end = player.SecondsPlayed() + seconds] { return player.SecondsPlayed() >= end; };
    // Even legs go to the promenade and odd ones to the quay. The same test is handed to WalkTo,
    // so that the time can also run out in the middle of a leg.
    for (int leg = 0; !isOver(); ++leg)
        player.WalkTo(leg % 2 == 0 ? kPromenade : kQuay, 1, isOver);
    player.runFrame = untimed;
    return updates;
}

// Skips through the process status word by word to the label of the peak resident memory; the next
// word is its size in kilobytes, so 204800 gives 200. If the label is not there, the result is 0.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Somewhere on the roads, and half-way through a visit.
void AddVisitor() {
    Random& random = Service<Random>();
    const auto& ground = random.Pick(Service<Content::Island::IslandPlan>().Grounds());
    // A ground without roads adds nobody this time. The caller loops on the number of visitors
    // rather than on its attempts, so it simply tries again in the next frame.
    if (ground.roadPoints.empty())
        return;
    NPCManager& spawner = NPCManager::Instance();
    // The kind is drawn from those that the wharves can send at present. Should no model come of
    // it, value() throws and the trial fails.
    NPCModel model =
        spawner.GenerateBasicRouteNPCModel(random.Pick(Wharves().IsAbleToGenerateNPCStrs), NPCModel::Level::normal)
            .value();
    model.Append(NPCManager::WharfStep(WharfTag::Wharf1));
    spawner.TryGenerateSeniorNPC(std::move(model), ground.Origin() + random.Pick(ground.roadPoints));
}

} // namespace

Figures MeasureUpdates(Playtest::Player& player) {
    OpenBusyPark(player);
    // Counted before the stroll, since visitors may come and go during it.
    const int visitors = VisitorCount();
    // Read after the park has been opened, so that the difference below covers the stroll alone.
    const Clock::duration before = Service<LibraryTime>().Total();
    const Timings updates = TimeAStroll(player, 60);
    // Compares the whole update time with the library's own share of the same stretch: 300 ms of
    // updates over 200 ms in the library give 1.5.
    const double overFloor = updates.clock.Total() / Milliseconds(Service<LibraryTime>().Total() - before);
    return {{"update_ms", updates.clock.Mean()},
            {"update_p99_ms", updates.clock.Percentile(0.99)},
            {"update_over_floor", overFloor},
            {"rss_mb", PeakMegabytes()},
            {"floor_ms", updates.clock.Mean() / overFloor},
            {"processor_ms", updates.processor.Mean()},
            {"processor_p99_ms", updates.processor.Percentile(0.99)},
            {"processor_longest_ms", updates.processor.Longest()},
            {"visitors", visitors}};
}

Figures MeasureCrowd(Playtest::Player& player) {
    OpenBusyPark(player);
    // One a frame, or those put down on the same spot would start inside each other.
    for (; VisitorCount() < kCrowd; player.Wait(Launch::Game::kFrameSeconds))
        AddVisitor();
    // The crowd is not topped up during these twenty seconds. The count in the figures is read
    // afterwards, and shows how much of it was left.
    const Timings updates = TimeAStroll(player, 20);
    return {{"crowd_update_ms", updates.clock.Mean()},
            {"p99_ms", updates.clock.Percentile(0.99)},
            {"processor_ms", updates.processor.Mean()},
            {"processor_p99_ms", updates.processor.Percentile(0.99)},
            {"visitors_at_the_end", VisitorCount()}};
}

} // namespace Bench
