// A new game played to the last purchase by a sensible player who watches no rewarded ad: it saves for the cheapest
// thing on offer, and in between digs, clones, settles and strokes dinosaurs and spends its diamonds. The finished park
// stays in the data folder. docs/pace.md has the result.
#include "app/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/registry/DinoManager.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/ledger/CoinManager.h"
#include "playtest/Player.h"
#include "playtest/career/Chores.h"
#include "playtest/career/Coins.h"
#include "playtest/career/Diamonds.h"
#include "playtest/career/Outings.h"
#include "playtest/career/Pace.h"
#include "visitors/guide/ArrowGuideManager.h"

namespace Playtest {

using namespace TWGame;

namespace {

constexpr double kFrameSeconds = 0.1;
// After this long without a purchase, chores wait as soon as the next one can be paid for.
constexpr double kPatienceSeconds = 20;
constexpr double kSecondsBetweenStrokes = 120;
// This long without a purchase means that the player is stuck.
constexpr double kGivingUpSeconds = 2 * 3600;

class Career {
public:
    explicit Career(Player& player) : player_(player), pace_(player), left_(PurchasesLeft()) {}

    void Play() {
        while (!left_.empty() || !IsEveryDinosaurHome()) {
            player_.Expect(pace_.SecondsSincePurchase() < kGivingUpSeconds, "to get on: " + WhatIsLeft());
            TakeTurn();
            // Every turn takes time, so that a player who is stuck comes to give up.
            player_.Wait(kFrameSeconds);
            RecordPurchases();
            AttendToInterruptions(player_);
            pace_.Watch();
        }
        pace_.Judge();
    }

private:
    void TakeTurn() {
        if (FollowGuide())
            return;
        const Purchase* next = CheapestOnOffer(left_);
        const std::int64_t coins = Park().coinManage->CurrentCoin();
        const bool isWithinReach = next && next->owed() <= coins + CoinsWaiting();
        const bool isEager = isWithinReach && pace_.SecondsSincePurchase() > kPatienceSeconds;
        if (!isEager && DoChore())
            return;
        if (next && next->owed() <= coins)
            Pay(player_, *next);
        else if (left_.empty())
            player_.Wait(kPatienceSeconds); // for the last clones
        else if (isWithinReach || !StrokeNowAndThen())
            CollectTakings(player_);
    }

    // The guide's other steps are what it would do anyway.
    bool FollowGuide() {
        const auto step = Park().arrowGuideManager->CurrentNeedShow();
        if (step == "guide_9")
            CollectFromNest(player_, NestManager::NEST_1_ID);
        else if (step == "guide_10")
            CollectFromBuilding(player_, TicketGateManager::kFirstGateID);
        return step == "guide_9" || step == "guide_10";
    }

    bool DoChore() { return Dig(player_) || Settle(player_) || SpendDiamonds(player_) || Clone(player_); }

    bool StrokeNowAndThen() {
        if (player_.SecondsPlayed() < nextStroke_ || !Stroke(player_))
            return false;
        nextStroke_ = player_.SecondsPlayed() + kSecondsBetweenStrokes;
        return true;
    }

    // Also those that were paid off in passing.
    void RecordPurchases() {
        for (auto purchase = left_.begin(); purchase != left_.end();) {
            if (!purchase->isMade()) {
                ++purchase;
                continue;
            }
            pace_.Record(*purchase, left_.size() - 1);
            purchase = left_.erase(purchase);
        }
    }

    static std::size_t Homeless() { return Park().dinoManager->FetchAllUnlockedNotHaveNestModels().size(); }
    static bool IsEveryDinosaurHome() { return RelicsLeft() == 0 && FossilsLeft() == 0 && Homeless() == 0; }

    std::string WhatIsLeft() const {
        const Purchase* next = CheapestOnOffer(left_);
        return fmt::format("{} purchases (next: {}), {} relics, {} fossils and {} homeless dinosaurs are left",
                           left_.size(), next ? next->id : "none", RelicsLeft(), FossilsLeft(), Homeless());
    }

    Player& player_;
    Pace pace_;
    std::vector<Purchase> left_;
    double nextStroke_ = 0;
};

} // namespace

void PlayCareer(Player& player) {
    player.frameSeconds = kFrameSeconds;
    player.onInterruption = [&player] {
        player.CloseTopDialog();
        AttendToInterruptions(player);
    };
    player.Launch();
    player.Expect(Park().coinManage->CurrentCoin() == CoinManager::InitialCoin, "a data folder without a saved game");
    Career(player).Play();
    player.Expect(Park().dinoManager->FetchAllLockedDinoModels().empty(), "to own every species");
    player.notes["dinosaurs"] = Park().dinoManager->UnlockedDinoModels.size();
    player.Shot("finished");
}

} // namespace Playtest
