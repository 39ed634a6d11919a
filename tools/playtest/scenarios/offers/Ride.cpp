/*
 * Plays the gates, the wharf and the pirate ship in one launch, starting from a save with three
 * gates standing and plenty of money. RunTheRide sets the order: the wharf is raised, all ship
 * stages but the last are built, the gates and a full swing are watched, and only then does the
 * last stage replace the ship. The steps share nothing but the running park, so each relies on the
 * buildings, levels and visitors left by those before it.
 */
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
#include "playtest/PreparedPark.h"
#include "playtest/scenarios/offers/Chapters.h"
#include "playtest/scenarios/offers/Steps.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/npc/NPCPresenter.h"
#include "visitors/wharves/WharfDialog.h"
#include "visitors/wharves/WharfManager.h"

#include <algorithm>
#include <span>

namespace Playtest::Offers {

using namespace TWGame;

namespace {

using Phase = PirateShipManager::EntertainmentStatus;

constexpr const char* kGate = TicketGateManager::kFirstGateID;
constexpr Vec3 kBeforeTheGate{-2, 3, 3};
constexpr Vec3 kBehindTheGate{0, 3, 20};
constexpr Vec3 kBelowTheShip{-35, 3, 25};

// Passed to Launch, which needs the save written before the park reads it. The money has to cover
// the gate's level and the ship's stages, as nothing tops it up later.
void SavePark() {
    SaveBuildings({kGate, "Constructions_gate_2", "Constructions_gate_3"});
    Saved::SetInt64(DiamondManager::Keys::DIAMOND_KEY, 1000);
    Saved::SetInt64(CoinManager::Keys::COIN_KEY, 2'000'000'000);
    Saved::SetInt(LevelManager::Keys::LEVEL_KEY, 29);
}

void WatchTheGates(Player& player) {
    GoTo(player, kBeforeTheGate);
    NPCManager::Instance().ManyTouristsNeedComing();
    player.Wait(3);
    player.Press(*Dialogs().GetSteamerDialog().adButton);
    // Gives the tourists called in above time to arrive and walk up, so that the film shows a
    // queue.
    player.Wait(15);
    Film(player, "queue", 3, 2);
    // Visits the gates on both sides, at x -18 and 18, for one picture each.
    for (const float x : {-18.0f, 18.0f}) {
        player.WalkTo({x, kBeforeTheGate.y, 5});
        player.Shot("side-gate");
    }
    GoTo(player, kBehindTheGate);
    Film(player, "behind-the-gate", 1, 0.5);
}

void RaiseTheGate(Player& player) {
    GoToDoorstep(player, kGate);
    player.Shot("collecting");
    const GateDialog& dialog = Dialogs().GetGateDialog();
    // The dialog does not open on arrival but after the fares have been collected, so the presses
    // below have to wait for it.
    player.WaitUntil("the fares to be collected and the dialog to open", [&] { return dialog.IsShowing(); });
    Show(player, "gate");
    // The two ways of paying are told apart by level: the watched ad must lead to 2, then diamonds
    // to 3. The order matters, since TakeOffer also requires that the level is not yet 2 after the
    // broken-off ad.
    TakeOffer(
        player, [&] { player.Press(*dialog.levelUpADButton); },
        [] { return Gates().ItemMetaModel(kGate)->Level == 2; });
    player.Press(*dialog.levelUpButton);
    player.Expect(Gates().ItemMetaModel(kGate)->Level == 3, "diamonds to buy a level");
    Show(player, "raised");
    player.Press(*dialog.closeButton);
}

void RaiseTheWharf(Player& player) {
    GoToDoorstep(player, "Constructions_0_matou0");
    Show(player, "wharf");
    TakeOffer(
        player, [&] { player.Press(*Dialogs().GetWharfDialog().levelUpADButton); },
        [] { return Wharves().WatchedADCount() > 0; });
    Show(player, "wharf-raised", 3);
    ClearTheScreen(player);
}

void WatchTheShip(Player& player) {
    const PirateShipManager& ship = *Revenue().PirateShipManager;
    // Waits up to 300 seconds for the ship to enter a phase. The phases have to be awaited in the
    // order in which the ship goes through them.
    const auto await = [&](std::string_view what, Phase phase) {
        player.WaitUntil(what, [&] { return ship.CurrentEntertainmentStatus() == phase; }, 300);
    };
    player.WalkTo(kBelowTheShip, 1);
    Film(player, "boarding", 2, 2);
    await("the ship to set off", Phase::Playing);
    const std::vector<NPCPresenter*> aboard = ship.VisitorsAboard();
    // The raw pointers are turned into Refs at once, because a visitor may be gone by the time the
    // ship has stopped. A Ref then reads as empty, where a pointer would dangle.
    const std::vector<Ref<NPCPresenter>> riders(aboard.begin(), aboard.end());
    player.notes["riders"] = riders.size();
    Film(player, "swinging", 3, 3.1);
    await("the ship to come to rest", Phase::Preparing);
    Film(player, "leaving", 2, 2);
    // A rider who no longer exists counts as having walked on, so one that has left the park does
    // not hold up the wait.
    const auto hasWalkedOn = [](const Ref<NPCPresenter>& rider) {
        return !rider || rider->NpcModel->CurrentPurposeStatus == NPCModel::PurposeStatus::Move;
    };
    player.WaitUntil("the riders to walk on", [&] { return std::ranges::all_of(riders, hasWalkedOn); });
    player.WalkTo(PirateShipManager::kExit);
    Film(player, "behind-the-ship", 1, 0.5);
}

void BuildStage(Player& player, const PirateShipManager::Stage& stage) {
    Build(player, stage.constructionID);
    // Being paid for is not yet being ready: the seat count of the manager shows when the new ship
    // has taken over from the old one.
    player.WaitUntil("the new ship", [&] { return Revenue().PirateShipManager->BasicsNPCCount() == stage.seats; });
    ClearTheScreen(player);
}

} // namespace

void RunTheRide(Player& player) {
    const std::span stages(PirateShipManager::kStages);
    player.Launch(SavePark);
    RaiseTheWharf(player);
    // Leaves out the last stage, which is built after the earlier ship has been watched. With four
    // stages, three are built here. The list must not be empty, or the size minus one would wrap
    // around.
    for (const PirateShipManager::Stage& stage : stages.first(stages.size() - 1))
        BuildStage(player, stage);
    WatchTheGates(player);
    RaiseTheGate(player);
    WatchTheShip(player);
    BuildStage(player, stages.back());
    player.WaitUntil(
        "the last ship to swing",
        [] { return Revenue().PirateShipManager->CurrentEntertainmentStatus() == Phase::Playing; }, 300);
    // Takes the picture 7.7 seconds into the swing.
    Show(player, "last-ship", 7.7);
    ExpectBackInThePark(player);
}

} // namespace Playtest::Offers
