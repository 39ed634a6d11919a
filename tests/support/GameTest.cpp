/*
 * Runs the whole game for a test, frame by frame. Relaunch builds on EnterPark, which builds on
 * Launch, and each launch replaces the game held in `game`.
 */
#include "support/GameTest.h"

#include "app/startup/SplashPresenter.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

using namespace Engine;

GameTest::~GameTest() {
    // Ended first, so that exceptions logged while quitting are still checked.
    game.reset();
    EXPECT_EQ(exceptions.Lines(), std::vector<std::string>());
}

void GameTest::Launch(std::function<void()> prepare) {
    options.prepare = std::move(prepare);
    game.emplace(options);
}

void GameTest::EnterPark(std::function<void()> prepare) {
    Launch(std::move(prepare));
    if (!RunUntil([] { return !Service<Scenes>().IsLoaded(ZOLT::Game::SplashPresenter::kSplashScene); }))
        throw std::runtime_error("the park did not start");
    Step(2);
}

void GameTest::Relaunch(double secondsAway, std::function<void()> edit) {
    // Going to the background makes the game save, so this must come before the values are read.
    game->SetInBackground(true);
    // Taken from the old game's clock while that game still exists; 1.5 seconds away add 1500 ms.
    options.startTimeMs = Clock().NowMs() + static_cast<std::int64_t>(secondsAway * 1000);
    // The values are copied into the callback now, because the old game and its Prefs are gone
    // once the new one is being prepared. The edit runs last, so it overrides what was saved.
    EnterPark([saved = Service<Prefs>().All(), edit = std::move(edit)] {
        for (const auto& [key, value] : saved)
            Service<Prefs>().Set(key, value);
        if (edit)
            edit();
    });
}

void GameTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        game->Step();
}

bool GameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The limit is in the engine's time, which moves on with the steps, so a slow machine does not
    // shorten it.
    for (const double end = Time::Now() + seconds; !condition() && Time::Now() < end;)
        Step();
    return condition();
}

void GameTest::Tap(const Button& button) {
    // Goes through the input at the button's centre instead of calling the button, so whatever
    // lies on top there can take the tap.
    Service<Input>().Press(0, button.GetObject().Require<Widget>().ScreenRect().Center());
    Service<Input>().Release(0);
    Step(2);
}

SimulatedWallClock& GameTest::Clock() {
    return dynamic_cast<SimulatedWallClock&>(Service<WallClock>());
}
