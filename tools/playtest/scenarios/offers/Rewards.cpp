/*
 * Checks the rewards for reaching a level and for hatching an egg, each from a park launched with
 * a prepared save. TakeLevelRewards goes through levels 2, 3, 4, 5 and 7, and ReachLevel
 * relaunches the park for each, so balances must be read after it and before the reward is
 * pressed. HatchEgg instead starts from complete grounds and walks to a buried relic. Most steps
 * finish by checking that the park has touch, sound and camera back.
 */
#include "app/GameCenter.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "app/ui/DialogManager.h"
#include "content/island/IslandPlan.h"
#include "dinos/registry/DinoManager.h"
#include "dinos/reveal/NewDinoDialog.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "hud/rating/ScoringDilaog.h"
#include "playtest/FinishedPark.h"
#include "playtest/scenarios/offers/Chapters.h"
#include "playtest/scenarios/offers/Steps.h"
#include "world/grounds/GroundItemPresenter.h"
#include "world/grounds/GroundManager.h"
#include "world/scene/GroundObjManager.h"

namespace Playtest::Offers {

using namespace TWGame;

namespace {

/// Starts on the brink of that level, and steps on the first price board.
void ReachLevel(Player& player, int level) {
    // Saves the level below and one point less than its table entry. For level 2 that is level 1
    // with the `exp` of row "1" minus 1, so the first board paid for is enough to go up.
    player.Launch([from = level - 1] {
        Saved::SetInt(LevelManager::Keys::LEVEL_KEY, from);
        Saved::SetInt64(LevelManager::Keys::EXP_KEY,
                        LoadTable<LevelInfoModel>("Data/Level").at(std::to_string(from)).exp - 1);
        Saved::SetInt64(CoinManager::Keys::COIN_KEY, CoinManager::InitialCoin);
        Saved::SetText(GroundManager::Keys::RESTRICTION_MODELS_KEY, "");
    });
    player.Wait(1);
    const Ref quay = Park().groundObjManage->GroundItemPresenterForGID("Ground_0_0");
    player.WalkTo(quay->PriceBoardForSide(Side::Up).Position());
    player.WaitUntil("the next level", [=] { return Park().levelManager->Level() == level; });
    Show(player, "level-up", 5);
}

void RateTheGame(Player& player) {
    Show(player, "rating");
    player.Press(*Dialogs().GetScoringDilaog().confirmButton);
    player.Expect(ScoringDilaog::IsUserScored(), "the rating to be remembered");
}

} // namespace

void TakeLevelRewards(Player& player) {
    ReachLevel(player, 2);
    // Read only now, because ReachLevel has just launched the park with its starting coins.
    const std::int64_t coins = Coins();
    player.Press("BetterReward");
    player.Expect(Coins() > coins, "the first tripled reward without an ad");
    ExpectBackInThePark(player);

    ReachLevel(player, 3);
    // This reward is a dinosaur, not money: the list must still be empty after the broken-off ad
    // and filled after the watched one.
    TakeOffer(player, "BetterReward", [] { return !Park().dinoManager->UnlockedDinoModels.empty(); });

    ReachLevel(player, 4);
    player.Press("Close");
    player.Expect(Diamonds() > 0, "the plain reward for closing");
    ExpectBackInThePark(player);

    ReachLevel(player, 5);
    TakeOffer(player, "BetterReward", [before = Coins()] { return Coins() > before; });
    ExpectBackInThePark(player);

    ReachLevel(player, 7);
    TakeOffer(player, "BetterReward", [before = Diamonds()] { return Diamonds() > before; });
    // The rating dialog follows this reward, so it is answered before the check that the park
    // takes touches.
    RateTheGame(player);
    ExpectBackInThePark(player);
}

void HatchEgg(Player& player) {
    constexpr float kDiggingReach = 2;
    constexpr int kKnocks = 4;
    player.Launch([] { SaveCompleteGrounds(GroundPartType::Part1); });
    const auto& ground = Service<Content::Island::IslandPlan>().Ground("Ground_2_0");
    // The relic's place is relative to its ground, hence the added origin. The walk ends within 2
    // of it, near enough for the digging to start.
    player.WalkTo(ground.Origin() + ground.relics.at(0).at, kDiggingReach);
    // The egg can be pressed only some time after the avatar arrives, and the four knocks are
    // spaced by 0.3 seconds so that each is a press of its own.
    player.WaitUntil("the egg", [&] { return player.CanPress("Egg"); });
    for (int knock = 0; knock < kKnocks; ++knock) {
        player.Press("Egg");
        player.Wait(0.3);
    }
    Show(player, "new-species", 5);
    // The press is passed as a function because TakeOffer calls it twice, and the dialog's button
    // is then looked up afresh each time.
    TakeOffer(
        player, [&] { player.Press(*Dialogs().GetNewDinoDialog().dinoRewardButton); },
        [before = Diamonds()] { return Diamonds() > before; });
    player.Wait(2);
    ExpectBackInThePark(player);
}

} // namespace Playtest::Offers
