/*
 * Plays through the help and boosts offered to a grown park with hardly any coins. TakeBoosts
 * launches it once, and the steps then go on from one another: coins run out at a price board, the
 * side buttons are worked through in their order, the bank is built and a dinosaur is fed. Each
 * offer taken is judged by its effect on coins, boost time or mood, mostly against a value noted
 * beforehand, and not by its dialog having closed.
 */
#include "app/GameCenter.h"
#include "app/storage/Saved.h"
#include "dinos/creatures/DinoPresenter.h"
#include "dinos/registry/DinoManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "playtest/FinishedPark.h"
#include "playtest/Keeper.h"
#include "playtest/PreparedPark.h"
#include "playtest/scenarios/offers/Chapters.h"
#include "playtest/scenarios/offers/Steps.h"
#include "world/constructions/ConstructionManager.h"

#include <algorithm>

namespace Playtest::Offers {

using namespace TWGame;

namespace {

void SaveGrownPark() {
    SaveGuideDone();
    SaveCompleteGrounds();
    SaveBuildings({"Constructions_1_damen1", "Constructions_ice_cream_1"});
    Saved::SetInt(LevelManager::Keys::LEVEL_KEY, 12);
    // Next to nothing, so that the first price board empties the purse and brings the offer of
    // help.
    Saved::SetInt64(CoinManager::Keys::COIN_KEY, 10);
    std::vector<DinoModel> dinos;
    for (int i = 0; i < 4; ++i) {
        DinoModel& dino = dinos.emplace_back("triceratops");
        dino.unlocked = true;
        dino.nestedID = "nest_1";
        // The best mood that still counts as down. With all four animals there, the offer to raise
        // moods has a reason to appear.
        dino.emotion = DinoModel::kHighestDownEmotion;
    }
    Saved::Write(DinoManager::Keys::DinoSavedKey, dinos);
}

/// The first help is free. It goes on a building that costs more, and the second takes an ad.
void RunOutOfCoins(Player& player) {
    ConstructionManager& buildings = *Park().constructionManager;
    const Ref board = buildings.PriceBoardObjectForItemModel(buildings.ItemModel("Constructions_5_tingjiping"));
    // Used twice: walking on to the board spends what there is, and the offer follows when that is
    // not enough.
    const auto payAll = [&] {
        player.WalkTo(*board);
        player.WaitUntil("the offer of help", [&] { return player.CanPress("Claim"); });
        Show(player, "no-money");
    };
    payAll();
    player.Press("Claim");
    // Any coin at all counts as proof, because the board has just taken the last one.
    player.Expect(Coins() > 0, "the first help without an ad");
    // Steps off the board for a second, so that the next payAll walks on to it afresh with the
    // coins from the first help.
    player.Push({0, -1}, 1);
    payAll();
    TakeOffer(player, "Claim", [] { return Coins() > 0; });
    GoTo(player, Vec3(0));
}

void BuyBoost(Player& player, std::string_view sideButton, GrowthType boost, int watches) {
    // A reference and not a copy, as the check below has to see BuffEndTs change.
    const BuffModel& model = Park().buffManager->CurrentBuffModelFor(boost);
    player.Press(sideButton);
    Show(player, sideButton);
    // The end is noted anew for each advertisement. If it stood at 100 and the first moved it to
    // 160, the second has to take it past 160, not merely past 100.
    for (int watch = 0; watch < watches; ++watch)
        TakeOffer(player, "Add time", [&model, end = model.BuffEndTs] { return model.BuffEndTs > end; });
    Show(player, "boost-bought", 0.85);
    player.Press("Close");
    Show(player, "side-buttons", 1.5);
}

void GoDownTheChain(Player& player) {
    const BuffManager& boosts = *Park().buffManager;
    // Checked before anything is bought, as the later buttons are to appear only when their turn
    // comes.
    player.Expect(!player.CanPress("DoubleCoin") && !player.CanPress("ExtraCoin"), "only the first link of the chain");
    BuyBoost(player, "DoubleNPC", GrowthType::DoubleNPC, BuffManager::kPeriod);
    BuyBoost(player, "DoubleCoin", GrowthType::DoubleCoin, 2);

    player.Press("ExtraCoin");
    Show(player, "extra-coins");
    TakeOffer(player, "Claim", [before = Coins()] { return Coins() > before; });

    player.Press("RaiseMoods");
    Show(player, "raise-moods");
    TakeOffer(player, "Cheer up", [&] { return !boosts.IsTooManySettledDinoEmotionDown(); });
    ExpectBackInThePark(player);
}

void FeedADinosaur(Player& player) {
    DinoPresenter& dino = AwaitDino(player, "triceratops");
    // Another of the herd may step in between.
    const auto bestMood = [] {
        // Compares by emotion and returns the highest value. The maximum of an empty range is
        // undefined, so the park must have at least one unlocked dinosaur; the save gives it four.
        return std::ranges::max(Park().dinoManager->UnlockedDinoModels, {}, &DinoModel::emotion)->emotion;
    };
    // The offer comes with looking at an animal, and goes when that shifts.
    const auto feed = [&] {
        player.WaitUntil("the feeding to be taken up", [&] {
            // Points from the animal to the player, so the push backs away from it. Turning to
            // face it again then brings the offer up afresh.
            const Vec3 away = player.Position() - dino.GetObject().Position();
            player.Push({away.x, away.z}, 0.7);
            FaceDino(player, dino);
            player.Press("Feed");
            // With no advertisement within a second the attempt counts as failed, and WaitUntil
            // goes through the whole approach again.
            return player.Await([&] { return player.CanPress("CloseAd"); }, 1);
        });
    };
    // The best mood is noted when this lambda is made, before the feeding starts. Comparing the
    // best of the herd allows for another animal having been fed.
    TakeOffer(player, feed, [&, before = bestMood()] { return bestMood() > before; });
    player.Wait(4);
    ExpectBackInThePark(player);
}

void OpenTheBank(Player& player) {
    // The bank has to stand before there is a doorstep to go to.
    Build(player, ConstructionManager::kBankID);
    GoToDoorstep(player, ConstructionManager::kBankID);
    Show(player, "bank");
    TakeOffer(player, "Collect", [before = Coins()] { return Coins() > before; });
    ExpectBackInThePark(player);
}

} // namespace

void TakeBoosts(Player& player) {
    player.Launch(SaveGrownPark);
    player.Wait(2);
    RunOutOfCoins(player);
    GoDownTheChain(player);
    OpenTheBank(player);
    FeedADinosaur(player);
}

} // namespace Playtest::Offers
