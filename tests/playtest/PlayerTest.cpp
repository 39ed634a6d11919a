/*
 * Checks the scripted player that the playtests rely on: what it can press, how it walks, how its
 * time away is counted and how a scenario's outcome is judged. Each test makes its own player, and
 * nearly all of them launch the game before touching its objects.
 */
#include "playtest/Player.h"

#include "app/GameCenter.h"
#include "app/storage/Saved.h"
#include "app/ui/DialogManager.h"
#include "app/ui/SettingDialog.h"
#include "content/scene/Solids.h"
#include "economy/ledger/LevelManager.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "playtest/Scenario.h"
#include "visitors/avatar/CharacterManager.h"

#include <gmock/gmock.h>

namespace Playtest {
namespace {

using namespace TWGame;

// Both on the promenade along the north side of the quays.
constexpr Vec3 kWest{-20, 3, 6};
constexpr Vec3 kEast{20, 3, 6};

TEST(PlayerTest, PressesOnlyWhatIsVisibleAndOnTop) {
    Player player;
    player.Launch();
    SettingDialog& settings = Dialogs().GetSettingDialog();
    // The dialog has not been shown yet, so its button exists but cannot be seen, and the press
    // has to throw.
    EXPECT_THROW(player.Press(*settings.closeButton), Failure);

    settings.Show();
    player.Press(*settings.closeButton);
    EXPECT_FALSE(settings.IsShowing());
}

TEST(PlayerTest, ClosesADialogThatStopsItsWalkAndKeepsOutOfVolumesOnTheWay) {
    struct Counter : Component {
        void OnTriggerEnter(Collider&) override { ++enters; }
        int enters = 0;
    };
    Player player;
    player.Launch();
    player.WalkTo(kWest);
    // The volume lies on the straight line of the walk: both ends have z 6, and x -5 is between
    // -20 and 20. Zero enters therefore means that the player went round it.
    const Counter& board = Content::AddVolume(Object::Create("Test"), "Board", "", {-5, 4, 6}, Vec3(3)).Add<Counter>();
    // Scheduled beforehand, because WalkTo returns only when the walk is over.
    After(1, [] { Dialogs().GetSettingDialog().Show(); });
    player.WalkTo(kEast);
    EXPECT_LT(glm::distance(player.Position(), kEast), 0.6f);
    EXPECT_EQ(board.enters, 0);
    EXPECT_THROW(player.WalkTo({0, 3, 100}), Failure);
}

TEST(PlayerTest, TimeAwayPassesOnTheWallClock) {
    Player player;
    player.Launch();
    const std::int64_t start = Service<WallClock>().NowMs();
    player.GoToBackground(std::chrono::hours(1));
    player.Relaunch(std::chrono::hours(2));
    // One hour in the background and two between launches make 10,800,000 ms; the ten seconds of
    // tolerance leave room for the launches themselves.
    EXPECT_NEAR(Service<WallClock>().NowMs() - start, 3 * 3'600'000, 10'000);
}

TEST(PlayerTest, WalkingFillsTheMeterOnlyFromLevelSeven) {
    for (const auto& [level, seconds] : {std::pair{6, 0.0f}, {7, 1.0f}}) {
        Player player;
        player.Launch([level] { Saved::SetInt(LevelManager::Keys::LEVEL_KEY, level); });
        player.Push({0, -1}, 1);
        player.Wait(2);
        // One second of pushing counts in full at level 7 and not at all at level 6. The two
        // seconds of waiting add nothing at either.
        EXPECT_NEAR(Park().characterManager->WalkingTotalDuration(), seconds, 0.1f);
    }
}

TEST(PlayerTest, ALoggedExceptionFailsAScenarioThatMetItsGoal) {
    const Outcome outcome = Playtest::Run({"faulty", [](Player& player) {
                                               player.Launch();
                                               After(0, [] { throw std::runtime_error("on purpose"); });
                                               player.Wait(1);
                                           }});
    // The goal was met, so there is no failure text; the logged exception alone turns the outcome
    // into a failed one.
    EXPECT_EQ(outcome.failure, "");
    EXPECT_THAT(outcome.ToJsonLine(), testing::HasSubstr("\"passed\":false"));
}

} // namespace
} // namespace Playtest
