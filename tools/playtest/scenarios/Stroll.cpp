/*
 * Times a walk across one tile, then pushes towards the water from three columns while checking
 * the player's height, and ends with a spell in the background and a relaunch.
 */
#include "playtest/Player.h"

#include <cmath>

namespace Playtest {

using namespace Engine;

// A newcomer looks round the three quays, tries to walk into the sea on every side, and leaves and comes back.
void PlayStroll(Player& player) {
    constexpr float kTile = 17.78f;
    constexpr float kQuayHeight = 3;

    player.Launch();
    player.Shot("start");

    player.WalkTo({-kTile / 2, kQuayHeight, 0});
    const double start = player.SecondsPlayed();
    player.WalkTo({kTile / 2, kQuayHeight, 0});
    const double crossing = player.SecondsPlayed() - start;
    player.notes["seconds_to_cross_a_tile"] = std::round(crossing * 10) / 10;
    // Anything strictly between 1.6 and 2.4 seconds passes.
    player.Expect(std::abs(crossing - 2) < 0.4, "a tile to take about two seconds to cross");

    for (const float column : {-1.0f, 0.0f, 1.0f}) {
        for (const Vec2& direction : {Vec2(0, -1), Vec2(1, -1), Vec2(-1, -1), Vec2(column, -0.1f)}) {
            // Each push starts again from the same spot, so one direction cannot carry over into
            // the next.
            player.WalkTo({column * kTile, kQuayHeight, -3});
            player.Push(direction, 2.5);
            player.Wait(0.3);
            const float height = player.Position().y;
            // Heights between 2.9 and 4 count as land.
            player.Expect(height > kQuayHeight - 0.1f && height < kQuayHeight + 1, "to stay on dry land");
        }
        player.Shot("quay");
    }

    player.GoToBackground(std::chrono::minutes(1));
    player.WalkTo({0, kQuayHeight, 0});
    player.Relaunch(std::chrono::minutes(1));
    player.WalkTo({0, kQuayHeight, -15});
    player.Shot("pier");
}

} // namespace Playtest
