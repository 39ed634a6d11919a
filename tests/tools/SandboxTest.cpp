#include "sandbox/Sandbox.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"
#include "launch/Game.h"

#include <gtest/gtest.h>

#include <algorithm>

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

} // namespace
} // namespace Sandbox
