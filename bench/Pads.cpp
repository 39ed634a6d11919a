// Frames drawn where price pads on offer stand behind a roof giant and the trees, so that what keeps them in sight has
// the most to do: on the land of level 2, at level 4, by the burger stand.
#include "BusyPark.h"
#include "Timings.h"
#include "Trials.h"
#include "content/scene/KeepInSight.h"
#include "engine/core/Runtime.h"
#include "engine/display/Display.h"
#include "playtest/PreparedPark.h"

#include <algorithm>
#include <utility>

namespace Bench {

using namespace Engine;

namespace {

constexpr double kSettleSeconds = 2;
constexpr int kPaces = 24;
constexpr double kPaceSeconds = 0.5;

struct Place {
    const char* name;
    Vec3 at;
};

constexpr Place kPlaces[] = {
    {"beside_the_burgers", {-18.5f, 3, 43}}, {"behind_the_burgers", {-13.6f, 3, 46.8f}}, {"by_the_gate", {2, 3, 6}}};

// Works as one view of the trial: settle, take the picture, then time the pacing. The picture
// comes before the wrapper is in place, so it is not among the timed frames.
Figures MeasureAt(Playtest::Player& player, const Place& place) {
    StandAt(place.at);
    player.Wait(kSettleSeconds);
    player.Shot(place.name);

    Timings frames;
    RenderStats most;
    const auto untimed = std::exchange(player.runFrame, [&](const auto& frame) {
        frames.Measure(frame);
        const RenderStats stats = Service<Display>().Stats();
        // Each count keeps its own highest value, whichever frame it came from.
        most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
    });
    // Twenty-four half-second paces make twelve seconds, alternating to either side so that the
    // view keeps shifting while the avatar stays near the place.
    for (int pace = 0; pace < kPaces; ++pace)
        player.Push({pace % 2 == 0 ? 1 : -1, 0}, kPaceSeconds);
    // The wrapper refers to the locals of this call, so it must be gone before they are.
    player.runFrame = untimed;

    // The number of pads is read after the pacing. It helps to judge the times: a view with 0 on
    // offer gave the keeping in sight nothing to do.
    return {{"place", place.name},
            {"pads_on_offer", Content::PadOnOffer::Shown().size()},
            {"frame_ms", frames.clock.Mean()},
            {"processor_ms", frames.processor.Mean()},
            {"processor_p99_ms", frames.processor.Percentile(0.99)},
            {"draw_calls", most.drawCalls},
            {"triangles", most.triangles}};
}

} // namespace

Figures MeasurePads(Playtest::Player& player) {
    // The state is saved in the preparation step of the launch, so that the game starts from it.
    player.Launch([] {
        Playtest::SaveGroundsUpToLevel(2);
        Playtest::SaveBuildings({"Constructions_1_damen1", "Constructions_burger_1"});
        Playtest::SaveLevel(4, 0);
        Playtest::SaveGuideDone();
    });
    // Registered once for the whole trial and shared by the three places. Adding it inside
    // MeasureAt would draw the later places more than once a frame.
    Runtime::Current().On(Phase::Draw, [] { Service<Display>().DrawFrame(); });
    Figures views = Figures::array();
    for (const Place& place : kPlaces)
        views.push_back(MeasureAt(player, place));
    // The 99th percentile and the triangles are not raised to the top, but stay readable within
    // each view.
    return WorstOfViews(std::move(views), {"frame_ms", "processor_ms", "draw_calls"});
}

} // namespace Bench
