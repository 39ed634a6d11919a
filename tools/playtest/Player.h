#pragma once

#include "content/guide/Wayfinder.h"
#include "engine/core/Math.h"
#include "launch/Game.h"
#include "playtest/Failure.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Button;
struct Image;
class Object;
} // namespace Engine

namespace Playtest {

struct Options {
    std::filesystem::path dataFolder;  ///< empty: a new one that is removed afterwards
    std::filesystem::path shotsFolder; ///< empty: no pictures, and nothing is drawn
    std::uint64_t seed = 1;
    bool hasDisplay = false;       ///< even without pictures, for a script that draws frames itself
    std::optional<double> minutes; ///< for the scenarios that can go on for any time
    std::optional<int> kills;      ///< for the scenario that kills the game
    std::optional<int> launches;   ///< for the scenario that starts the program itself
    std::optional<int> places;     ///< for the scenario that stands on every price board
    std::string language = "en";   ///< the device's, as a tag: "ru", "zh-Hant"
    glm::ivec2 screenSize = Launch::LaunchOptions().screenSize;
};

/// False while a dialog or a scene of its own holds the avatar.
bool ParkTakesTouches();

/// A scripted person playing the real game on a simulated clock, as fast as it will go. It acts only as a person can:
/// by touches, by waiting, and by leaving the game and coming back. A script may read the game's state as it likes.
/// Whatever the player cannot do throws a Failure that says where it stood and what was on the screen.
class Player {
public:
    using Condition = std::function<bool()>;

    explicit Player(Options options = {});
    ~Player();

    const Options& GetOptions() const { return options_; }

    // Starting and leaving. Nothing that pointed into the game is good after a quit.

    /// Starts the game and waits until the park is shown. `prepare` runs before the first scene: the place for a script
    /// that does not begin at the beginning to write its saved state.
    void Launch(std::function<void()> prepare = {});
    /// The two halves of Launch, between which the splash is up.
    void Start(std::function<void()> prepare = {});
    void AwaitPark();
    void Quit();
    /// Quits and throws the saved game away, so that the next start is a new game or one prepared from nothing.
    void Forget();
    void Relaunch(std::chrono::seconds away = {});
    void GoToBackground(std::chrono::seconds away);

    // Waiting.

    /// A script that plays for hours may make do with fewer frames.
    double frameSeconds = Launch::Game::kFrameSeconds;
    /// Has every frame drawn, as the window would, from the next launch on: for a script that looks at what is drawn.
    bool drawsEveryFrame = false;
    /// Is handed every frame to run, so that a script can time it.
    std::function<void(const std::function<void()>&)> runFrame = [](const auto& frame) { frame(); };

    void Wait(double seconds);
    void WaitUntil(std::string_view what, const Condition& condition, double seconds = 30);
    /// As WaitUntil, but only tells whether it came about.
    bool Await(const Condition& condition, double seconds);
    /// For minutes on end: waits in long frames, which is several times quicker, or until `done` holds.
    void Idle(double seconds, const Condition& done = {});
    /// Plays on for `seconds`, drawing every frame as the window would where pictures are taken. What changes only as
    /// it is drawn, such as what fades before the avatar, has then come as far as a player would see it.
    void PlayDrawn(double seconds);

    // Walking.

    Engine::Vec3 Position() const;
    /// Finds a way round whatever blocks, and round the price boards and doorsteps that it is not making for, and
    /// stops within `reach` of the point, heights aside, or as soon as `done` holds. A dialog that stops it on the way
    /// goes to `onInterruption`; one that opens close to the goal ends the walk.
    void WalkTo(Engine::Vec3 point, float reach = 0.5f, const Condition& done = {});
    /// Makes for an object, even a moving one, and is content if that disappears.
    void WalkTo(Engine::Object& target, float reach = 0.5f, const Condition& done = {});
    /// Whether a dialog, or a card over all the glass, keeps a finger from steering.
    bool IsHeldUp() const;
    /// Holds the joystick one way, whatever is there, for that long or until `done` holds: x east, y north.
    void Push(Engine::Vec2 direction, double seconds, const Condition& done = {});

    /// Holds the joystick the way that `way` gives on each frame, as a finger follows what it sees, for that long,
    /// until `done` holds or until `way` gives none.
    void Follow(const std::function<std::optional<Engine::Vec2>()>& way, double seconds, const Condition& done = {});

    /// Called again and again while a walk is held up because the park takes no touches.
    std::function<void()> onInterruption = [this] { CloseTopDialog(); };

    // Pressing. A button is known by the end of its path ("Close", "SettingDialog/Close") or by a text on it.

    /// Waits a moment for the button to be visible and on top, and taps it.
    void Press(std::string_view name);
    void Press(Engine::Button& button);
    /// As Press, for a button that something else may have come in front of: tells whether it was pressed.
    bool TryPress(std::string_view name);
    bool TryPress(Engine::Button& button);
    bool CanPress(std::string_view name) const;
    bool CanPress(const Engine::Button& button) const;
    /// Presses the close button of the dialog on top, and tells whether there was one. A liner, which cannot be turned
    /// away, is welcomed.
    bool CloseTopDialog();
    /// Screen pixels from the bottom left.
    void Tap(Engine::Vec2 position);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds = 0.3);

    // Reporting.

    /// Saves a numbered picture, if pictures were asked for.
    void Shot(std::string_view name);
    /// The same for a picture that is not of the screen.
    void Shot(std::string_view name, const std::function<Engine::Image()>& draw);
    void Expect(bool condition, std::string_view what) const;
    /// Whatever a scenario wants in its result line.
    nlohmann::ordered_json notes = nlohmann::ordered_json::object();
    /// Seconds of game that have been run, over all launches.
    double SecondsPlayed() const { return secondsPlayed_; }

private:
    using Goal = std::function<std::optional<Engine::Vec3>()>;

    [[noreturn]] void Fail(std::string_view what) const;
    bool HasDisplay() const;
    void Step() { Step(frameSeconds); }
    void Step(double seconds);

    void Walk(const Goal& goal, float reach, const Condition& done);
    void FollowWay(Engine::Vec3 goal, bool roundDinosaurs, const Condition& stop);
    void Steer(Engine::Vec2 direction);
    void LetGo();
    bool PressWhenReady(const std::function<bool(const Engine::Button&)>& matches, double seconds);

    Options options_;
    bool ownsDataFolder_;
    std::optional<Launch::Game> game_;
    std::optional<Content::Wayfinder> wayfinder_;
    std::optional<std::int64_t> clockMs_; ///< the wall clock while the game is not running
    std::optional<Engine::Vec2> joystickOrigin_;
    double secondsPlayed_ = 0;
    int launches_ = 0;
    int shots_ = 0;
};

} // namespace Playtest
