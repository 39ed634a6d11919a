#include "sandbox/Sandbox.h"

#include "dinos/creatures/DinosaurBase.h"
#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"
#include "launch/Game.h"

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
    const auto someoneIsBeyondThePad = [&] {
        return std::ranges::any_of(Service<World>().FindAll<NavAgent>(),
                                   [&](const NavAgent* agent) { return agent->GetObject().Position().z > pad.z + 10; });
    };

    game.Run(10);
    EXPECT_FALSE(someoneIsBeyondThePad());

    Service<Input>().Press(0, {200, 200});
    game.Step();
    Service<Input>().Move(0, {200, 300});
    game.Run(4.5);
    EXPECT_NEAR(scene.Child(kFigureName).Position().y, pad.y, 0.1f);
    EXPECT_FALSE(Service<Pointer>().PressableButtons().empty());

    for (int second = 0; second < 60 && !someoneIsBeyondThePad(); ++second)
        game.Run(1);
    EXPECT_TRUE(someoneIsBeyondThePad());
    EXPECT_EQ(exceptions.Lines(), std::vector<std::string>());
}

TEST(SandboxTest, FreeRoamingDinosaursWanderAndRestInsideTheirPaddock) {
    const Log::Capture exceptions(Log::Level::Exception);
    Launch::Game game(InPaddock({}));
    std::set<TWGame::DinosaurBase::Status> seen;
    Bounds roamed;
    for (int second = 0; second < 240; ++second) {
        game.Run(1);
        for (const auto* roamer : Service<World>().FindAll<TWGame::DinosaurBase>()) {
            seen.insert(roamer->CurrentStatus());
            roamed.Include(roamer->GetObject().Position());
        }
    }
    EXPECT_GE(seen.size(), 10U);
    EXPECT_NEAR(roamed.Size().x, 13, 4);
    EXPECT_NEAR(roamed.Size().z, 13, 4);
    EXPECT_LT(roamed.Size().y, 0.3f);
    EXPECT_EQ(exceptions.Lines(), std::vector<std::string>());
}

} // namespace
} // namespace Sandbox
