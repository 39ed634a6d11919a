// The player watches a liner's party come in through the gates, collects the fares and raises the main gate both ways,
// and then stands by the pirate ship while visitors board it, swing and are set down. At last it is rebuilt.
#include "app/GameCenter.h"
#include "app/storage/Saved.h"
#include "app/ui/DialogManager.h"
#include "economy/gates/GateDialog.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/ledger/LevelManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "economy/rides/PirateShipManager.h"
#include "hud/offers/SteamerDialog.h"
#include "playtest/FinishedPark.h"
#include "playtest/Player.h"
#include "playtest/PreparedPark.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/npc/NPCPresenter.h"
#include "world/constructions/ConstructionManager.h"

#include <algorithm>

namespace Playtest {

using namespace TWGame;

namespace {

using Phase = PirateShipManager::EntertainmentStatus;

// One ID serves the saved building, the trigger the player walks to and the level checks, so all
// three stay on the same gate.
constexpr const char* kGate = TicketGateManager::kFirstGateID;
constexpr Vec3 kBeforeTheGate{-2, 3, 3};
constexpr Vec3 kBehindTheGate{0, 3, 20};
constexpr Vec3 kBelowTheShip{-35, 3, 25};

// Handed to Launch as the park to start from. The stage that BuyTheNextStage pays for has to stay
// out of this list, or there would be nothing left to buy.
void SavePark() {
    SaveCompleteGrounds();
    SaveBuildings({kGate, "Constructions_gate_2", "Constructions_gate_3", "Constructions_3_haidaochuan1",
                   "Constructions_5_haidaochuan2", "Constructions_6_haidaochuan3"});
    // The balances have to cover what the scenes spend: diamonds for one gate level, coins for the
    // next ship.
    Saved::SetInt64(DiamondManager::Keys::DIAMOND_KEY, 100);
    Saved::SetInt64(CoinManager::Keys::COIN_KEY, 3'000'000);
    Saved::SetInt(LevelManager::Keys::LEVEL_KEY, 25);
}

// The wait comes before each shot, so three shots at an interval of 2 are taken 2, 4 and 6 seconds
// after the call, and a single shot still lets the scene settle first.
void Film(Player& player, std::string_view name, int shots, double interval) {
    for (int shot = 0; shot < shots; ++shot) {
        player.Wait(interval);
        player.Shot(name);
    }
}

void WatchTheGates(Player& player) {
    player.WalkTo(kBeforeTheGate);
    NPCManager::Instance().ManyTouristsNeedComing();
    player.Wait(3);
    player.Press(*Dialogs().GetSteamerDialog().adButton);
    // A fixed wait, with no condition behind it: the queue is then filmed about 17, 19 and 21
    // seconds after the button is pressed.
    player.Wait(15);
    Film(player, "queue", 3, 2);
    for (const float x : {-18.0f, 18.0f}) {
        player.WalkTo({x, kBeforeTheGate.y, 5});
        player.Shot("side-gate");
    }
    player.WalkTo(kBehindTheGate);
    Film(player, "behind-the-gate", 1, 0.5);
}

void RaiseTheGate(Player& player) {
    ConstructionManager& buildings = *Park().constructionManager;
    player.WalkTo(*buildings.InteractionTriggerForItemModel(buildings.ItemModel(kGate)));
    player.Shot("collecting");
    const GateDialog& dialog = Dialogs().GetGateDialog();
    // No button opens the dialog: standing at the gate's trigger does, so the walk above has to
    // end there.
    player.WaitUntil("the fares to be collected and the dialog to open", [&] { return dialog.IsShowing(); });
    Film(player, "dialog", 1, 0.5);
    player.Press(*dialog.levelUpADButton);
    // The level from the ad comes some time after the press and is waited for, while the one
    // bought with diamonds must be there as soon as its button is pressed.
    player.WaitUntil("the ad to earn a level", [] { return Gates().ItemMetaModel(kGate)->Level == 2; });
    player.Press(*dialog.levelUpButton);
    player.Expect(Gates().ItemMetaModel(kGate)->Level == 3, "diamonds to buy a level");
    Film(player, "raised", 1, 0.5);
    player.Press(*dialog.closeButton);
    Film(player, "billboard", 1, 0.5);
}

void WatchTheShip(Player& player) {
    const PirateShipManager& ship = *Revenue().PirateShipManager;
    const auto await = [&](std::string_view what, Phase phase) {
        player.WaitUntil(what, [&] { return ship.CurrentEntertainmentStatus() == phase; }, 300);
    };
    player.WalkTo(kBelowTheShip, 1);
    Film(player, "boarding", 2, 2);
    await("the ship to set off", Phase::Playing);
    // Taken while the ship swings, since the riders have to be known before they are set down.
    // They are kept as Refs because a visitor may be gone by the time it is looked at again.
    const std::vector<NPCPresenter*> aboard = ship.VisitorsAboard();
    const std::vector<Ref<NPCPresenter>> riders(aboard.begin(), aboard.end());
    player.notes["riders"] = riders.size();
    Film(player, "swinging", 3, 3.1);
    await("the ship to come to rest", Phase::Preparing);
    Film(player, "leaving", 2, 2);
    // A rider that no longer exists counts as having walked on, or the wait would never end. With
    // nobody aboard the wait is over at once, which the riders note makes visible.
    const auto hasWalkedOn = [](const Ref<NPCPresenter>& rider) {
        return !rider || rider->NpcModel->CurrentPurposeStatus == NPCModel::PurposeStatus::Move;
    };
    player.WaitUntil("the riders to walk on", [&] { return std::ranges::all_of(riders, hasWalkedOn); });
    player.WalkTo(PirateShipManager::kExit);
    Film(player, "behind-the-ship", 1, 0.5);
}

void BuyTheNextStage(Player& player) {
    const PirateShipManager& ship = *Revenue().PirateShipManager;
    ConstructionManager& buildings = *Park().constructionManager;
    const PirateShipManager::Stage& next = PirateShipManager::kStages[3];
    player.WalkTo(*buildings.PriceBoardObjectForItemModel(buildings.ItemModel(next.constructionID)));
    player.Shot("paying");
    // The new ship is told from the old by its number of seats, so this stage's must differ from
    // that of the one before it.
    player.WaitUntil("the galleon to stand", [&] { return ship.BasicsNPCCount() == next.seats; });
    Film(player, "galleon", 2, 1);
    player.WaitUntil("it to swing", [&] { return ship.CurrentEntertainmentStatus() == Phase::Playing; }, 120);
    Film(player, "galleon", 1, 7.7);
}

} // namespace

void PlayRide(Player& player) {
    // Created before the launch so that it takes in the whole run, whose messages are counted only
    // at the end.
    const Log::Capture log;
    player.Launch(SavePark);
    WatchTheGates(player);
    RaiseTheGate(player);
    WatchTheShip(player);
    BuyTheNextStage(player);
    player.Expect(log.Count("is stuck") == 0, "no visitor to get stuck");
}

} // namespace Playtest
