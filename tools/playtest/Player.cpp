/*
 * Runs the game for a script, frame by frame in simulated time. Start makes a game over the data
 * folder, Step advances it, and the waits are loops over Step, so secondsPlayed_ counts game time
 * and not the time a run takes. Quit drops the game but keeps its clock and data folder, which
 * lets a later Start carry on from the same save. Whatever a script waits for or expects in vain
 * ends in Fail, which throws.
 */
#include "playtest/Player.h"

#include "app/Tags.h"
#include "engine/core/Runtime.h"
#include "engine/core/WallClock.h"
#include "engine/display/Display.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "platform/Services.h"
#include "platform/local/LocalAndroidBridge.h"
#include "platform/local/LocalLinkOpener.h"
#include "platform/local/LocalNotifier.h"

#include <cstdlib>
#include <fmt/format.h>
#include <utility>

namespace Playtest {

using namespace Engine;

namespace {

constexpr double kLaunchSeconds = 60;
// For the views that load after the splash has gone.
constexpr double kSettleSeconds = 1;

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp writes the name it chose over the six X's, so it needs a string that it may change.
    std::string path = std::filesystem::temp_directory_path() / "tarnwick-playtest-XXXXXX";
    if (!mkdtemp(path.data()))
        throw Failure("cannot make a folder like " + path);
    return path;
}

// A script must not open a browser, nor leave notifications.
void KeepOffTheDesktop() {
    Platform::Current().links = std::make_unique<Platform::LocalLinkOpener>();
    Platform::Current().notifier = std::make_unique<Platform::LocalNotifier>();
}

} // namespace

Player::Player(Options options) : options_(std::move(options)), ownsDataFolder_(options_.dataFolder.empty()) {
    if (!options_.shotsFolder.empty())
        std::filesystem::create_directories(options_.shotsFolder);
    if (ownsDataFolder_)
        options_.dataFolder = MakeTemporaryFolder();
}

Player::~Player() {
    // The game goes first, so that it no longer uses the folder when that is removed. Only a
    // folder made by this player is deleted; one named in the options stays. The error code keeps
    // remove_all from throwing out of the destructor.
    Quit();
    std::error_code ignored;
    if (ownsDataFolder_)
        std::filesystem::remove_all(options_.dataFolder, ignored);
}

void Player::Launch(std::function<void()> prepare) {
    Start(std::move(prepare));
    AwaitPark();
}

bool Player::HasDisplay() const {
    // Shots need a picture to save, so a shots folder alone is enough to ask for the offscreen
    // display.
    return drawsEveryFrame || options_.hasDisplay || !options_.shotsFolder.empty();
}

void Player::Start(std::function<void()> prepare) {
    Quit();
    // Holds `prepare` by reference, so it must have run before Start returns. The language is set
    // first, which lets the script's own preparation change it.
    const auto setUp = [&] {
        dynamic_cast<Platform::LocalAndroidBridge&>(*Platform::Current().android).languages = options_.language;
        if (prepare)
            prepare();
    };
    // The seed goes up by one with each launch: 7 is followed by 8. Sessions differ from each
    // other, yet the whole run can be repeated. The start time is the one that Quit kept.
    game_.emplace(
        Launch::LaunchOptions{.display = HasDisplay() ? Launch::DisplayKind::Offscreen : Launch::DisplayKind::None,
                              .screenSize = options_.screenSize,
                              .seed = options_.seed + launches_++,
                              .startTimeMs = clockMs_,
                              .dataFolder = options_.dataFolder,
                              .prepare = setUp});
    if (drawsEveryFrame)
        Runtime::Current().On(Phase::Draw, [] { Service<Display>().DrawFrame(); });
    KeepOffTheDesktop();
    wayfinder_.emplace();
}

void Player::AwaitPark() {
    // Both scenes can be loaded at once, with the splash still up, so the park alone is not
    // enough.
    const auto parkIsShown = [] {
        return Service<Scenes>().IsLoaded("ParkScene") && !Service<Scenes>().IsLoaded("SplashScene");
    };
    WaitUntil("the park to be shown", parkIsShown, kLaunchSeconds);
    Wait(kSettleSeconds);
}

void Player::Quit() {
    // Has to be read while the game still exists. Without a game the time kept earlier stands, so
    // quitting twice does no harm.
    if (game_)
        clockMs_ = Service<WallClock>().NowMs();
    joystickOrigin_.reset();
    game_.reset();
}

void Player::Forget() {
    Quit();
    std::error_code ignored;
    // Empties the folder but keeps it and the clock, so the next launch starts without a save at
    // the time already reached.
    for (const auto& entry : std::filesystem::directory_iterator(options_.dataFolder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

void Player::Relaunch(std::chrono::seconds away) {
    Quit();
    // An hour away adds 3,600,000 ms. value() throws if no game has run yet, since there is then
    // no time to add to.
    clockMs_ = clockMs_.value() + std::chrono::milliseconds(away).count();
    Launch();
}

void Player::GoToBackground(std::chrono::seconds away) {
    game_.value().SetInBackground(true);
    // The clock jumps while the game is in the background, so on its return it finds the time gone
    // by. The step after that gives it a frame to respond. secondsPlayed_ grows by that step only.
    dynamic_cast<SimulatedWallClock&>(Service<WallClock>()).Jump(away);
    game_->SetInBackground(false);
    Step();
}

void Player::Step(double seconds) {
    // The frame is passed to runFrame as a function, so whoever sets that hook can put work around
    // it, but has to call it.
    runFrame([&] { game_.value().Step(seconds); });
    secondsPlayed_ += seconds;
}

void Player::Wait(double seconds) {
    Await([] { return false; }, seconds);
}

void Player::WaitUntil(std::string_view what, const Condition& condition, double seconds) {
    if (!Await(condition, seconds))
        Fail(fmt::format("waited {} s in vain for {}", seconds, what));
}

bool Player::Await(const Condition& condition, double seconds) {
    // The condition is tested before the first step and once more after the last. One that holds
    // already costs no frame, and one that comes true on the final frame still counts.
    for (const double end = secondsPlayed_ + seconds; !condition(); Step()) {
        if (secondsPlayed_ >= end)
            return false;
    }
    return true;
}

void Player::Idle(double seconds, const Condition& done) {
    // Long frames pass the time cheaply: a minute takes about 600 steps. Without a `done` the
    // whole time is played.
    constexpr double kLongFrame = 0.1;
    for (const double end = secondsPlayed_ + seconds; secondsPlayed_ < end && !(done && done());)
        Step(kLongFrame);
}

void Player::PlayDrawn(double seconds) {
    for (const double end = secondsPlayed_ + seconds; secondsPlayed_ < end;) {
        Step();
        // With drawsEveryFrame the draw phase has drawn this frame already, and it would be drawn
        // twice.
        if (HasDisplay() && !drawsEveryFrame)
            Service<Display>().DrawFrame();
    }
}

void Player::Shot(std::string_view name) {
    Shot(name, [] { return Service<Display>().Screenshot(); });
}

void Player::Shot(std::string_view name, const std::function<Image()>& draw) {
    // `draw` is called, and the number goes up, only when shots are kept. A shot named "nest" that
    // follows number 2 becomes 03-nest.png.
    if (!options_.shotsFolder.empty())
        draw().SavePng(options_.shotsFolder / fmt::format("{:02}-{}.png", ++shots_, name));
}

void Player::Expect(bool condition, std::string_view what) const {
    if (!condition)
        Fail(fmt::format("expected {}", what));
}

void Player::Fail(std::string_view what) const {
    // Adds what helps to find the spot, as in "expected the offer to feed the dinosaur, 42.0 s
    // in", then the avatar's position and the buttons that could be pressed. Without a running
    // game there is nothing to ask, so the text ends at the time.
    std::string text = fmt::format("{}, {:.1f} s in", what, secondsPlayed_);
    if (game_) {
        if (const Object* avatar = Object::FindWithTag(TWGame::TWConstant::PLAYER_TAG)) {
            const Vec3 position = avatar->Position();
            text += fmt::format(", at ({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
        }
        text += "; buttons:";
        for (const Pointer::Target& target : Service<Pointer>().PressableButtons())
            text += " " + target.button->GetObject().Path();
    }
    throw Failure(text);
}

} // namespace Playtest
