// A stranger's first minutes. The player knows nothing of the island: it goes where the arrow points, waits there, and
// presses what the screen offers. It watches no ad, and nothing is prepared for it.
#include "app/GameCenter.h"
#include "economy/ledger/CoinManager.h"
#include "playtest/Player.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "visitors/guide/ArrowGuiderPresenter.h"

#include <cmath>

namespace Playtest {

using namespace TWGame;

namespace {

constexpr double kMostSeconds = 5 * 60;
constexpr double kPatienceSeconds = 20; // at the end of the arrow
constexpr double kGlanceSeconds = 0.8;
constexpr float kArrivalReach = 1;

std::optional<Vec3> ArrowTarget() {
    return Ref(ArrowGuiderPresenter::Find())->Target();
}

/// Presses what moves the game on, or else a close button. An offer that has none yet is waited out.
void AnswerTheScreen(Player& player) {
    player.Expect(!player.CanPress("CloseAd"), "no ad");
    for (const char* button : {"Egg", "Settle", "Close"}) {
        if (player.CanPress(button)) {
            player.Shot(button);
            return player.Press(button);
        }
    }
}

void FollowArrowThrough(Player& player, std::string_view step) {
    const auto isDone = [step] { return Park().arrowGuideManager->IsShowed(step); };
    player.WaitUntil(fmt::format("the arrow of {}", step), [] { return ArrowTarget().has_value(); }, 3);
    do {
        player.Wait(kGlanceSeconds);
        AnswerTheScreen(player);
    } while (!Park().characterManager->IsTouchActive() && player.SecondsPlayed() < kMostSeconds);
    player.Wait(kGlanceSeconds);
    player.Expect(!isDone(), fmt::format("{} to leave the player something to do", step));
    player.Shot(step);
    player.WalkTo(ArrowTarget().value(), kArrivalReach, isDone);
    player.Wait(kGlanceSeconds / 2);
    player.Shot("arrived");

    const double patienceEnds = player.SecondsPlayed() + kPatienceSeconds;
    while (!player.Await(isDone, kGlanceSeconds)) {
        player.Expect(player.SecondsPlayed() < patienceEnds, fmt::format("{} to end where its arrow does", step));
        AnswerTheScreen(player);
    }
    player.notes[std::string(step)] = {{"second", std::lround(player.SecondsPlayed())},
                                       {"coins", Park().coinManage->CurrentCoin()}};
}

} // namespace

void PlayGuide(Player& player) {
    player.onInterruption = [&player] { AnswerTheScreen(player); };
    player.Launch();
    for (const std::string_view step : ArrowGuideManager::GUIDE_ORDER)
        FollowArrowThrough(player, step);
    player.Expect(player.SecondsPlayed() < kMostSeconds, "the guide to take less than five minutes");
    player.Wait(2);
    player.Shot("done");

    player.Relaunch();
    player.Expect(Park().arrowGuideManager->IsBeginningOver(), "the guide to stay done");
    player.WaitUntil("the arrow to lead on", [] { return ArrowTarget().has_value(); }, 3);
}

} // namespace Playtest
