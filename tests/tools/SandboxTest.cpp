/*
 * Plays three sandbox scenes through simulated time with real input and checks where things end
 * up, not how they got there. Each test starts capturing exceptions before it creates the game, so
 * those thrown while the scene is built count too, and ends by expecting none.
 */
#include "sandbox/Sandbox.h"

#include "dinos/creatures/DinosaurBase.h"
#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"
#include "launch/Game.h"
#include "visitors/guide/ArrowGuiderPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Sandbox {
namespace {

using namespace Engine;

TEST(SandboxTest, TheFigureClimbsToThePadWhichOpensTheDialogAndLetsTheCrowdOntoANewTile) {
    const Log::Capture exceptions(Log::Level::Exception);
    Launch::Game game(InSandbox({}));
    const Object& scene = *Service<World>().Roots().front();
    const Vec3 pad = scene.Child(kTriggerName).Position();
    // Looks the agents up afresh at each call, since the crowd changes as the game runs.
    const auto someoneIsBeyondThePad = [&] {
        return std::ranges::any_of(Service<World>().FindAll<NavAgent>(),
                                   [&](const NavAgent* agent) { return agent->GetObject().Position().z > pad.z + 10; });
    };

    // Ten seconds without the figure on the pad show that the way is shut until then.
    game.Run(10);
    EXPECT_FALSE(someoneIsBeyondThePad());

    Service<Input>().Press(0, {200, 200});
    game.Step();
    // The finger stays down from here on, 100 pixels from where it was laid, so the figure keeps
    // walking.
    Service<Input>().Move(0, {200, 300});
    game.Run(4.5);
    EXPECT_NEAR(scene.Child(kFigureName).Position().y, pad.y, 0.1f);
    EXPECT_FALSE(Service<Pointer>().PressableButtons().empty());

    // Stops as soon as someone gets through, and gives up after 60 seconds, when the check below
    // fails.
    for (int second = 0; second < 60 && !someoneIsBeyondThePad(); ++second)
        game.Run(1);
    EXPECT_TRUE(someoneIsBeyondThePad());
    EXPECT_EQ(exceptions.Lines(), std::vector<std::string>());
}

TEST(SandboxTest, FreeRoamingDinosaursWanderAndRestInsideTheirPaddock) {
    const Log::Capture exceptions(Log::Level::Exception);
    Launch::Game game(InPaddock({}));
    std::set<TWGame::DinosaurBase::Status> seen;
    // Gathers the positions of all the dinosaurs, sampled once a second for four minutes.
    Bounds roamed;
    for (int second = 0; second < 240; ++second) {
        game.Run(1);
        for (const auto* roamer : Service<World>().FindAll<TWGame::DinosaurBase>()) {
            seen.insert(roamer->CurrentStatus());
            roamed.Include(roamer->GetObject().Position());
        }
    }
    EXPECT_GE(seen.size(), 10U);
    // Between 9 and 17 units: a smaller extent would mean that they hardly wander, a larger one
    // that they leave the paddock.
    EXPECT_NEAR(roamed.Size().x, 13, 4);
    EXPECT_NEAR(roamed.Size().z, 13, 4);
    EXPECT_LT(roamed.Size().y, 0.3f);
    EXPECT_EQ(exceptions.Lines(), std::vector<std::string>());
}

TEST(SandboxTest, TheProbesOfTheYardAnswerThePointerAndTheKeys) {
    const Log::Capture exceptions(Log::Level::Exception);
    const Log::Capture log;
    Launch::Game game(InYard({}));
    const Object& scene = *Service<World>().Roots().front();
    const Vec3 spot(5, 3, -2);
    game.Run(0.5);

    // The pointer is held where the spot appears on the screen until the test ends, while W is
    // held for three seconds and A for a single frame.
    Service<Input>().Press(0, Camera::Main()->WorldToScreen(spot));
    Service<Input>().SetKey(Key::W, true);
    game.Run(3);
    Service<Input>().SetKey(Key::W, false);
    Service<Input>().SetKey(Key::A, true);
    game.Step();
    Service<Input>().SetKey(Key::A, false);
    game.Run(6);

    EXPECT_LT(glm::distance(scene.Child("Cat").Position(), spot), 1.5f);
    EXPECT_LT(glm::distance(scene.Child("Dog").Position(), spot), 3);
    EXPECT_GT(scene.Child("Chicken").Position().z, 10);
    EXPECT_NEAR(scene.Child("Crate").Position().z, -3, 0.2f);
    // Exactly one line: an entry that is logged again in later frames fails as surely as one that
    // is missed.
    EXPECT_EQ(std::ranges::count(log.Lines(), "enter2 ------- "), 1);
    EXPECT_EQ(std::ranges::count(log.Lines(), "QXTest2 entered tagPlayer"), 1);
    EXPECT_EQ(TWGame::ArrowGuiderPresenter::Find()->Target(), Vec3(8, 3, 14));
    EXPECT_EQ(exceptions.Lines(), std::vector<std::string>());
}

} // namespace
} // namespace Sandbox
