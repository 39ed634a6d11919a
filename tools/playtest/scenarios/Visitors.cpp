// Half an hour in a finished harbour. The player watches visitors land, pay and sail away, lets a liner in, collects
// takings, upgrades a gate and a wharf, and at last stays away for two hours.
#include "app/GameCenter.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "app/ui/DialogManager.h"
#include "economy/gates/GateDialog.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/ledger/LevelManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/ui/Text.h"
#include "hud/main/UIPanelPresenter.h"
#include "hud/offers/SteamerDialog.h"
#include "playtest/FinishedPark.h"
#include "playtest/Player.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/npc/NPCPresenter.h"
#include "visitors/npc/NPCUIPresenter.h"
#include "visitors/wharves/WharfDialog.h"
#include "visitors/wharves/WharfManager.h"
#include "world/constructions/ConstructionManager.h"

#include <algorithm>

namespace Playtest {

using namespace TWGame;

namespace {

using Purpose = NPCModel::Purpose;

// Covers the whole visit up to the head count: PlayVisitors idles away what its steps leave of
// these 1800 seconds. The two hours away come on top.
constexpr double kPlaySeconds = 30 * 60;
constexpr const char* kGate = TicketGateManager::kFirstGateID;
constexpr const char* kWharf = ConstructionManager::kFirstWharfID;
constexpr char kShop[] = "Constructions_ice_cream_3";
constexpr Vec3 kFootOfThePier{3, 3, -10};
constexpr Vec3 kPromenade{-3, 3, 21};

void SaveHarbour() {
    SaveFinishedPark(GroundPartType::Part1);
    Saved::SetInt(LevelManager::Keys::LEVEL_KEY, 14);
    Saved::SetInt64(DiamondManager::Keys::DIAMOND_KEY, 500);
    Saved::SetText(WharfManager::Keys::SAVED_LEVEL_KEY, R"({"wharf_1": 2, "wharf_2": 3, "wharf_3": 1})");
}

NPCManager& Spawner() {
    return NPCManager::Instance();
}

// The purpose alone would also match a visitor still walking to that step; the active progress bar
// tells that paying has begun.
bool IsPayingAt(const NPCPresenter& visitor, Purpose purpose) {
    return visitor.NpcModel->CurrentPurposeModel()->Purpose == purpose &&
           visitor.NpcUIPresenter->progressBarGO->IsActive();
}

void WatchSomeonePay(Player& player, Purpose purpose, std::string_view picture) {
    const auto isInView = [&](const auto& entry) {
        const NPCPresenter& visitor = *entry.second;
        return IsPayingAt(visitor, purpose) && glm::distance(visitor.GetObject().Position(), player.Position()) < 14;
    };
    // Ends early once someone is paying within 14 units of the player. Idle does not tell whether
    // it ended by the condition or by the clock, so the same test is asked again below.
    player.Idle(300, [&] { return std::ranges::any_of(Spawner().ActiveNPCPresenters, isInView); });
    player.Expect(std::ranges::any_of(Spawner().ActiveNPCPresenters, isInView),
                  fmt::format("to see someone {}", picture));
    // Two pictures follow under one name, 0.55 and 1.75 seconds after the sighting, to show the
    // payment at different stages.
    player.Wait(0.55);
    player.Shot(picture);
    player.Wait(1.2);
    player.Shot(picture);
}

/// Someone on the main pier who is on the way to that step, or null.
Ref<NPCPresenter> OnThePier(Purpose purpose) {
    for (const auto& [id, visitor] : Spawner().ActiveNPCPresenters) {
        // Measured from the spot where visitors of the first wharf start, so the search covers a
        // radius of 3 around it. The purpose then tells arrivals (CheckIn) from those going home
        // (Over).
        const Vec3 fromTheEnd = visitor->GetObject().Position() - NPCManager::NpcStartPosition(WharfTag::Wharf1);
        if (glm::length(fromTheEnd) < 3 && visitor->NpcModel->CurrentPurposeModel()->Purpose == purpose)
            return visitor;
    }
    return nullptr;
}

// The visitor returned is kept by PlayVisitors, which checks at the end of the half hour that the
// reference has become empty.
Ref<NPCPresenter> MeetAShip(Player& player) {
    player.WalkTo(kFootOfThePier);
    player.WaitUntil("a visitor steps ashore", [] { return OnThePier(Purpose::CheckIn) != nullptr; }, 180);
    player.Wait(0.3);
    player.Shot("ashore");
    return OnThePier(Purpose::CheckIn);
}

void WaveGoodbye(Player& player) {
    player.WalkTo(kFootOfThePier);
    // Waits up to ten minutes; the lookup after it decides whether anyone came.
    player.Idle(600, [] { return OnThePier(Purpose::Over) != nullptr; });
    const Ref<NPCPresenter> leaving = OnThePier(Purpose::Over);
    player.Expect(leaving != nullptr, "a visitor to come back to the pier");
    // The reference empties by itself when the visitor is removed, and that is how boarding is
    // noticed. It must therefore not keep the visitor alive.
    player.WaitUntil("the visitor embarks", [&] { return !leaving; });
    player.Wait(0.9);
    player.Shot("sailing-away");
}

// Liners are offered to a player who keeps walking.
void WelcomeALiner(Player& player) {
    // The offer is recognised by touch control being switched off.
    const auto isOffered = [] { return !Park().characterManager->IsTouchActive(); };
    // Even laps head for x = -12 and odd ones for x = 12, 60 at most. The condition also goes to
    // WalkTo, so a walk can break off as soon as the offer appears.
    for (int lap = 0; lap < 60 && !isOffered(); ++lap)
        player.WalkTo({lap % 2 == 0 ? -12 : 12, 3, 0}, 1, isOffered);
    player.Wait(1);
    player.Shot("liner-offered");
    // Taken before the offer is accepted, so the party shows as a rise: from 25 visitors the count
    // must reach 35.
    const int before = Spawner().TotalNPCCount();
    player.Press(*Dialogs().GetSteamerDialog().adButton);
    player.WalkTo(kFootOfThePier);
    player.Wait(6);
    player.Shot("liner");
    player.WaitUntil("the liner lands its party", [before] { return Spawner().TotalNPCCount() >= before + 10; }, 6);
}

Object& Doorstep(std::string_view id) {
    ConstructionManager& buildings = *Park().constructionManager;
    return *Ref(buildings.InteractionTriggerForItemModel(buildings.ItemModel(id)));
}

std::int64_t Takings(std::string_view id) {
    return Revenue().GoodsStoredModel(id)->Coin();
}

void Collect(Player& player, std::string_view id) {
    // The target is fixed before the walk, because reaching the doorstep empties the building.
    // With 400 coins in hand and 250 waiting it is 650; whatever is earned on the way only adds to
    // that.
    const std::int64_t due = Park().coinManage->CurrentCoin() + Takings(id);
    player.Expect(Takings(id) > 0, fmt::format("{} to have earned", id));
    player.WalkTo(Doorstep(id));
    player.WaitUntil("the takings are collected", [due] { return Park().coinManage->CurrentCoin() >= due; });
    player.Shot("collecting");
}

void UpgradeTheGate(Player& player) {
    // Collecting also leaves the player on the gate's doorstep, so the dialog awaited below needs
    // no further walk.
    Collect(player, kGate);
    // The old fare has to be read before the button is pressed; an unchanged fare fails the check.
    const std::int64_t fare = Revenue().ConstructionVisitPrice(kGate);
    player.WaitUntil("the gate's dialog opens", [] { return Dialogs().GetGateDialog().IsShowing(); });
    player.Press(*Dialogs().GetGateDialog().levelUpButton);
    player.Expect(Revenue().ConstructionVisitPrice(kGate) > fare, "the fare to rise");
    player.Shot("gate-upgraded");
}

void UpgradeTheWharf(Player& player) {
    // Kept from before the upgrade, as the check below asks for a strictly higher rate.
    const float rate = Wharves().NPCAvgRate;
    player.WalkTo(Doorstep(kWharf));
    player.Wait(0.5);
    player.Shot("wharf-dialog");
    player.Press(*Dialogs().GetWharfDialog().levelUpButton);
    player.Expect(Wharves().NPCAvgRate > rate, "the new kind of visitor to raise the flow");
    player.Wait(2);
    player.Shot("new-kind");
    // The introduction lies on top and must be closed before the upgraded wharf can be pictured.
    player.Expect(player.CloseTopDialog(), "the new kind to be introduced");
    player.Wait(0.5);
    player.Shot("wharf-upgraded");
}

void ExpectTrueCount(Player& player) {
    // Those still at sea count too, so wait for a moment when there are none.
    player.WaitUntil(
        "everyone counted is in the park",
        [] {
            // Counts the presenters actually placed under the spawner and compares them with its
            // own tally, so the HUD is checked only once the two agree.
            const auto inThePark = Spawner().GetObject().GetAllInChildren<NPCPresenter>();
            return std::ssize(inThePark) == Spawner().TotalNPCCount();
        },
        120);
    // The label is compared as plain digits, so a separator or any added word in it would fail.
    player.Expect(UIPanelPresenter::Current().touristCount->GetText() == std::to_string(Spawner().TotalNPCCount()),
                  "the HUD to show the number of visitors");
    player.notes["visitors_at_the_end"] = Spawner().TotalNPCCount();
}

void StayAwayForTwoHours(Player& player) {
    // Emptying the shop first keeps earlier earnings out of the result.
    Collect(player, kShop);
    // Moves the player off the doorstep, where the takings would be collected again and the
    // comparison spoiled.
    player.WalkTo(kPromenade);
    const std::int64_t before = Takings(kShop);
    player.Relaunch(std::chrono::hours(2));
    player.Wait(2);
    player.notes["shop_earned_while_away"] = Takings(kShop) - before;
    // With 40 in the shop on leaving, it must hold more than 1040 on return.
    player.Expect(Takings(kShop) > before + 1000, "the shop to have earned meanwhile");
}

} // namespace

void PlayVisitors(Player& player) {
    // Starts before the launch, so the count of stuck visitors below covers the whole half hour.
    const Log::Capture log;
    player.Launch(SaveHarbour);
    const Ref<NPCPresenter> first = MeetAShip(player);
    WelcomeALiner(player);
    player.WalkTo({-3, 3, 4});
    WatchSomeonePay(player, Purpose::CheckIn, "paying-at-the-gate");
    // The first viewing position of the nest comes from the game's own table, so the walk follows
    // the data if it changes.
    player.WalkTo(LoadTable<VisitMetaData>("Data/VisitMetaData").at("nest_1").Positions().front(), 3);
    WatchSomeonePay(player, Purpose::Nest, "photographing");
    Collect(player, kShop);
    WatchSomeonePay(player, Purpose::Construction, "paying-at-a-shop");
    UpgradeTheGate(player);
    UpgradeTheWharf(player);

    WaveGoodbye(player);
    // If the steps so far took 1500 seconds, 300 remain to idle.
    player.Idle(kPlaySeconds - player.SecondsPlayed());
    player.Expect(!first, "the first visitor to have sailed away");
    player.Expect(log.Count("is stuck") == 0, "no visitor to get stuck");
    ExpectTrueCount(player);
    // Comes last because it relaunches the game, while the checks above concern the visitors of
    // the running session.
    StayAwayForTwoHours(player);
}

} // namespace Playtest
