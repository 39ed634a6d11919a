// Whole frames, drawn as the window draws them, in the views of the busy park that have the most to draw.
#include "BusyPark.h"
#include "Timings.h"
#include "Trials.h"
#include "content/island/IslandPlan.h"
#include "engine/core/Runtime.h"
#include "engine/display/Display.h"

#include <algorithm>
#include <utility>

namespace Bench {

using namespace Engine;
using Content::Island::GroundPlan;

namespace {

constexpr int kSurveyFrames = 12; // enough for the still shadows to catch up with a move
constexpr double kSettleSeconds = 2;
constexpr int kPaces = 16;
constexpr double kPaceSeconds = 0.5;

// A ground with what the renderer reported from it. The pointer refers to the island plan's own
// entry, which has to outlive the survey.
struct Sight {
    const GroundPlan* ground;
    RenderStats stats;
};

// The first road point is preferred. Without roads the origin is raised to walking height, and on
// a slope by half the plateau's rise as well, which is the height half-way up: a rise of 2 would
// add 1.
Vec3 StandingPlace(const GroundPlan& ground) {
    if (!ground.roadPoints.empty())
        return ground.Origin() + ground.roadPoints.front();
    const bool isSlope = ground.form == Content::Island::Form::Slope;
    return ground.Origin() + kUp * (Content::Island::kWalkHeight + (isSlope ? Content::Island::kPlateauRise / 2 : 0));
}

/// What there is to draw from each ground.
std::vector<Sight> Survey(Playtest::Player& player) {
    std::vector<Sight> sights;
    for (const GroundPlan& ground : Service<Content::Island::IslandPlan>().Grounds()) {
        StandAt(StandingPlace(ground));
        // The statistics are read after twelve frames at the new place, not straight after the
        // jump, when they could still belong to the former view.
        player.Wait(kSurveyFrames * Launch::Game::kFrameSeconds);
        sights.push_back({&ground, Service<Display>().Stats()});
    }
    return sights;
}

/// The avatar paces up and down there, so that the camera never rests.
Figures MeasureView(Playtest::Player& player, const GroundPlan& ground) {
    StandAt(StandingPlace(ground));
    player.Wait(kSettleSeconds);
    player.Shot(ground.id);
    // Settles again after the picture, so that taking it does not disturb the frames that are
    // timed next.
    player.Wait(kSettleSeconds);

    Timings frames;
    RenderStats most;
    Samples multisampled;
    const auto untimed = std::exchange(player.runFrame, [&](const auto& frame) {
        frames.Measure(frame);
        const RenderStats stats = Service<Display>().Stats();
        // The two maxima are kept apart and may come from different frames, so together they need
        // not describe one that was drawn.
        most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
        // Ones and zeros make the mean a share: 3 multisampled frames out of 4 give 0.75.
        multisampled.Add(stats.quality.multisample ? 1 : 0);
    });
    // Sixteen paces of half a second make eight seconds of samples. Even paces push one way and
    // odd ones the other, so the avatar stays near the chosen place.
    for (int pace = 0; pace < kPaces; ++pace)
        player.Push({0, pace % 2 == 0 ? 1 : -1}, kPaceSeconds);
    player.runFrame = untimed;

    return {{"ground", ground.id},
            {"frame_ms", frames.clock.Mean()},
            {"draw_calls", most.drawCalls},
            {"triangles", most.triangles},
            {"p99_ms", frames.clock.Percentile(0.99)},
            {"p10_ms", frames.clock.Percentile(0.1)},
            {"processor_ms", frames.processor.Mean()},
            {"share_multisampled", multisampled.Mean()}};
}

} // namespace

Figures MeasureFrames(Playtest::Player& player) {
    OpenBusyPark(player);
    // Added after the park has filled, so those fifteen minutes pass without this drawing. From
    // here on the timed frames include it.
    Runtime::Current().On(Phase::Draw, [] { Service<Display>().DrawFrame(); });
    const auto& plan = Service<Content::Island::IslandPlan>();
    // First the gate, while the liner's party is still there.
    Figures views = Figures::array({MeasureView(player, plan.Ground("Ground_1_0"))});

    const std::vector<Sight> sights = Survey(player);
    // Picks the ground with the highest count of each kind. One ground may win both, and is then
    // measured twice.
    for (const auto count : {&RenderStats::triangles, &RenderStats::drawCalls}) {
        const Sight& busiest = *std::ranges::max_element(sights, {}, [&](const Sight& s) { return s.stats.*count; });
        views.push_back(MeasureView(player, *busiest.ground));
    }

    return WorstOfViews(std::move(views), {"frame_ms", "draw_calls", "triangles"});
}

// An entry not yet set is null, which this JSON library orders below numbers, so the first view's
// figure replaces it. Means of 14, 17 and 15 ms give 17. The views must hold each of the names, as
// reading a missing member of a constant object is undefined.
Figures WorstOfViews(Figures views, std::initializer_list<const char*> names) {
    Figures figures;
    for (const char* name : names) {
        for (const Figures& view : views)
            figures[name] = std::max(figures[name], view[name]);
    }
    figures["renderer"] = Service<Display>().Describe().name;
    figures["views"] = std::move(views);
    return figures;
}

} // namespace Bench
