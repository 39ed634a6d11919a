// The wait from starting the program to being able to walk in the finished park.
#include "BusyPark.h"
#include "Timings.h"
#include "Trials.h"
#include "app/GameCenter.h"
#include "engine/display/Display.h"
#include "engine/scene/Scenes.h"
#include "visitors/avatar/CharacterManager.h"

#include <csignal>

namespace Bench {

using namespace TWGame;

namespace {

constexpr int kLaunches = 5;

/// The steady clock is the machine's, so two processes can compare their readings.
double Now() {
    return Milliseconds(Clock::now().time_since_epoch());
}

// The scene is asked about first, so that the park is not reached for until it has been loaded.
bool IsTouchOn() {
    return Service<Scenes>().IsLoaded("ParkScene") && Park().characterManager->IsTouchActive();
}

} // namespace

Figures MeasureLaunch(Playtest::Player& player) {
    // Launched just to write the rich save into the data folder. It quits before the timing
    // begins, and the processes started below then load that save.
    player.Launch([] { SaveRichPark(); });
    player.Quit();
    Samples launches;
    Samples processor;
    for (int launch = 0; launch < kLaunches; ++launch) {
        const double start = Now();
        const Figures played = RunAgain({"--until-touch", player.GetOptions().dataFolder});
        // The reading that the child sends back includes the starting of its process: a start at
        // 5000 and touch at 8200 make 3200 ms.
        launches.Add(played.at("touch_on").get<double>() - start);
        processor.Add(played.at("processor_ms"));
    }
    // The median of five launches is the third shortest, so a single slow one shows up in
    // longest_ms instead.
    return {{"launch_ms", launches.Percentile(0.5)},
            {"longest_ms", launches.Longest()},
            {"processor_ms", processor.Percentile(0.5)}};
}

Figures PlayUntilTouch(const std::filesystem::path& dataFolder) {
    Figures figures;
    const auto drawAndWatch = [&figures] {
        Service<Display>().DrawFrame();
        // Figures that are already filled double as the sign that touch has been seen, so later
        // frames do not overwrite the first reading.
        if (!figures.empty() || !IsTouchOn())
            return;
        figures = {{"touch_on", Now()}, {"processor_ms", Milliseconds(ThreadTime())}};
        // Ends the play from within a frame. This counts on Play taking the signal as a request to
        // stop and returning, since the figures are handed back after it.
        std::raise(SIGTERM);
    };
    Launch::LaunchOptions options = Launch::LaunchOptions::ForPlayer();
    options.display = Launch::DisplayKind::Offscreen;
    options.dataFolder = dataFolder;
    options.prepare = [&] { Runtime::Current().On(Phase::Draw, drawAndWatch); };
    Launch::Game(options).Play();
    return figures;
}

} // namespace Bench
