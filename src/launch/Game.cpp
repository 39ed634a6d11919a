/*
 * Assembles the runtime's services in a fixed order and drives its frames. The constructor loads
 * the settings, opens the display, then sets up the clock, the data folder and the sound, and
 * registers the content before the first scene loads. Step runs one frame, Run a simulated stretch
 * of them, and Play a paced loop on the real clock. Pausing the runtime stands for going to the
 * background, and the handlers added to its suspended event commit the saved state. The destructor
 * takes the same way out.
 */
#include "launch/Game.h"

#include "content/Catalogue.h"
#include "economy/ledger/LevelManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/NullSpeaker.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/display/Display.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "launch/QuietTerminal.h"
#include "launch/StopSignals.h"
#include "platform/AppInfo.h"
#include "platform/Notifier.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopServices.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

using namespace Engine;

namespace Launch {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr std::chrono::milliseconds kBackgroundPoll{50};

std::unique_ptr<Display> OpenDisplay(const LaunchOptions& options) {
    const QuietTerminal quiet("The graphics driver");
    if (options.display == DisplayKind::Window)
        return OpenWindow(std::string(Platform::AppInfo::kName), options.screenSize);
    if (options.display == DisplayKind::Offscreen)
        return OpenOffscreenDisplay(options.screenSize);
    return OpenNullDisplay(options.screenSize);
}

std::unique_ptr<Speaker> OpenSpeaker() {
    std::unique_ptr<Speaker> device;
    {
        // Kept in a scope of its own, so that it has ended before the warning below is logged.
        const QuietTerminal quiet("The sound driver");
        device = OpenDeviceSpeaker();
    }
    if (device)
        return device;
    // Said only now, or the driver's words would repeat it.
    Log::Warning("No sound device: the game will be silent");
    return std::make_unique<NullSpeaker>();
}

// Read anew for each frame, so a changed rate applies from the next one. The division is in whole
// clock ticks, 16,666,666 of them at 60 frames a second on a nanosecond clock, and the rate must
// not be zero.
Clock::duration TargetFrameTime() {
    return Clock::duration(std::chrono::seconds(1)) / Service<Screen>().targetFrameRate;
}

void CommitSavedState() {
    Service<Prefs>().Commit();
}

} // namespace

Game::Game(const LaunchOptions& options) {
    // Whatever can fail without touching the disk comes first.
    const Platform::Settings settings = options.dataFolder.empty()
                                            ? Platform::DefaultSettings()
                                            : Platform::LoadSettings(options.dataFolder, options.settingsFile);
    runtime_.Provide<Display>(OpenDisplay(options)).Poll();
    ProvideTimeAndChance(options);
    if (!options.dataFolder.empty())
        OpenDataFolder(options.dataFolder, settings);
    if (options.sound)
        runtime_.Provide<Speaker>(OpenSpeaker());

    runtime_.suspended.Add(CommitSavedState);
    runtime_.suspended.Add([&input = Service<Input>()] { input.CancelAll(); });
    if (options.display == DisplayKind::Window)
        runtime_.On(Phase::Draw, [] { Service<Display>().DrawFrame(); });

    // The assets are registered before the prepare hook and the first scene, since either may want
    // to create objects from them.
    Content::RegisterAll(Service<Assets>());
    if (options.prepare)
        options.prepare();
    if (!options.firstScene.empty())
        Service<Scenes>().Load(options.firstScene);
}

Game::~Game() {
    SetInBackground(true);
    // Added only now, to come after every other handler.
    runtime_.ending.Add([] {
        // Commits once more, for whatever the other ending handlers have changed, and only then
        // lets go of the log file.
        CommitSavedState();
        Log::SetFile({});
    });
}

void Game::Step(double seconds) {
    runtime_.Step(seconds);
}

void Game::Run(double seconds) {
    // Rounds to the nearest whole frame: half a second makes 30 frames, and a thousandth makes
    // none.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames)
        Step();
}

// Each round polls the display, settles whether the game is in the background, steps by the time
// really passed, and sleeps until the next frame is due. A minimized window keeps the loop going
// at a slower pace, so due notices still appear and the return of the window is noticed.
void Game::Play() {
    StopSignals::Watch();
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    while (!StopSignals::Arrived()) {
        const Display::State state = Service<Display>().Poll();
        if (state == Display::State::Closed)
            return;
        SetInBackground(state == Display::State::Minimized);
        if (runtime_.IsPaused())
            Platform::Current().notifier->ShowDue();

        const Clock::time_point now = Clock::now();
        // The exchange hands back the previous frame's time and stores the new one, so the time
        // spent asleep counts towards the next step.
        Step(Seconds(now - std::exchange(lastFrame, now)).count());
        // Counting on from the last due time keeps small oversleeps from adding up. The maximum
        // drops lost time: if a frame due at 100 ms ends at 140 with a 16 ms target, the next is
        // due at 140 and not at 116, so there is no burst of frames to catch up.
        due = std::max(due + (runtime_.IsPaused() ? kBackgroundPoll : TargetFrameTime()), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Game::SetInBackground(bool inBackground) {
    runtime_.SetPaused(inBackground);
}

void Game::ProvideTimeAndChance(const LaunchOptions& options) {
    // With real time asked for, the runtime's own clock stays. Otherwise the game starts at the
    // given time, or at a fixed default, which makes runs repeatable together with a seed.
    if (!options.realTime) {
        const std::int64_t start = options.startTimeMs.value_or(SimulatedWallClock::kDefaultStartMs);
        runtime_.Provide<WallClock>(std::make_unique<SimulatedWallClock>(start));
    }
    if (options.seed)
        runtime_.Provide<Random>(std::make_unique<Random>(*options.seed));
}

void Game::OpenDataFolder(const std::filesystem::path& path, const Platform::Settings& settings) {
    // The folder is opened first because the log and the services take their paths from it. The
    // display must already be provided, as its graphics description is passed on below.
    dataFolder_.emplace(path);
    Log::SetFile(dataFolder_->Path() / "tarnwick.log");
    // The level never falls in play, so a store with a lower one than its copy is not the player's game.
    Service<Prefs>().SetProgressKey(TWGame::LevelManager::Keys::LEVEL_KEY);
    const Display::Graphics graphics = Service<Display>().Describe();
    Platform::InstallDesktopServices(settings, dataFolder_->Path(),
                                     {.name = graphics.name, .version = graphics.version});
}

} // namespace Launch
