/*
 * Prepares the park that the trials measure and moves the avatar about in it. OpenBusyPark writes
 * a save before the game starts, plays fifteen minutes with both boosts topped up, and then has
 * LandLiner bring in one more party. LandLiner, StandAt and VisitorCount act on the running game,
 * so a launch has to come before them.
 */
#include "BusyPark.h"

#include "app/GameCenter.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "app/ui/DialogManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "hud/offers/SteamerDialog.h"
#include "playtest/FinishedPark.h"
#include "playtest/PreparedPark.h"
#include "visitors/npc/LinerCall.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/wharves/WharfManager.h"

namespace Bench {

using namespace TWGame;

namespace {

constexpr std::int64_t kFortune = 1'000'000'000'000;
constexpr int kMinutesToFill = 15; // by then as many leave as arrive
constexpr double kDockingSeconds = 2;

// One increase of each boost is made per kDurationEachTime step below kMaxBuffDeltaTime, so a
// maximum that is not a whole multiple gets one extra round.
void TopUpBoosts() {
    for (int seconds = 0; seconds < BuffManager::kMaxBuffDeltaTime; seconds += BuffManager::kDurationEachTime) {
        Park().buffManager->IncreaseDoubleNPCTime();
        Park().buffManager->IncreaseDoubleCoinTime();
    }
}

} // namespace

void SaveRichPark(GroundPartType lastPart) {
    Playtest::SaveFinishedPark(lastPart);
    Playtest::SaveGuideDone();
    // The saved level is one less than the number of rows in the table: 30 rows would save level
    // 29.
    Saved::SetInt(LevelManager::Keys::LEVEL_KEY, static_cast<int>(LoadTable<LevelInfoModel>("Data/Level").size()) - 1);
    Saved::SetInt64(CoinManager::Keys::COIN_KEY, kFortune);
    Saved::SetText(WharfManager::Keys::SAVED_LEVEL_KEY, R"({"wharf_1": 5, "wharf_2": 5, "wharf_3": 5})");
}

void OpenBusyPark(Playtest::Player& player, GroundPartType lastPart) {
    player.Launch([lastPart] { SaveRichPark(lastPart); });
    for (int minute = 0; minute < kMinutesToFill; ++minute) {
        TopUpBoosts();
        player.Idle(60);
    }
    // The last idle minute has run since the previous top-up, so the boosts are filled once more
    // before the measuring starts.
    TopUpBoosts();
    LandLiner(player);
}

void LandLiner(Playtest::Player& player) {
    // Must be read before the tourists are called, because the landing is proved by the count
    // having risen above it.
    const int before = VisitorCount();
    NPCManager::Instance().ManyTouristsNeedComing();
    player.Wait(1.5);
    player.Press(*Dialogs().GetSteamerDialog().adButton);
    player.WaitUntil("the liner to be let in", [] { return !Dialogs().GetSteamerDialog().IsShowing(); });
    player.Wait(kDockingSeconds + LinerCall::kStaySeconds);
    player.Expect(VisitorCount() > before, "the liner to land its party");
}

void StandAt(Vec3 place) {
    Park().PlayerObject()->SetPosition(place);
}

int VisitorCount() {
    return static_cast<int>(NPCManager::Instance().ActiveNPCPresenters.size());
}

} // namespace Bench
