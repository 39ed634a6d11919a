// A player comes back to a grown park after two hours, finds the shops full, empties one and calls at the bank; then
// spends diamonds at the management centre.
#include "app/GameCenter.h"
#include "app/storage/Saved.h"
#include "app/ui/DialogManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/management/ManagementCenterDialog.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "playtest/FinishedPark.h"
#include "playtest/Player.h"
#include "playtest/PreparedPark.h"
#include "world/constructions/ConstructionManager.h"

namespace Playtest {

using namespace TWGame;

namespace {

constexpr char kShop[] = "Constructions_ice_cream_1";
constexpr char kCentre[] = "Constructions_management_centre";
// Approach stops this far from a doorstep, so the billboard is pictured before the player steps up
// to the building.
constexpr float kBillboardReach = 4;

void SaveGrownPark() {
    SaveCompleteGrounds();
    SaveBuildings({"Constructions_1_damen1", kShop, "Constructions_burger_1", ConstructionManager::kBankID, kCentre});
    // BuyAnAbility pays out of this balance.
    Saved::SetInt64(DiamondManager::Keys::DIAMOND_KEY, 200);
    Saved::SetText(ConsFunctionManager::Keys::STORAGE_KEY, R"({"ice_cream": {"id": "ice_cream", "diamond": 6}})");
}

// Goes from the id to the item model and from there to its interaction trigger, so the park must
// be launched and the building placed.
Vec3 Doorstep(std::string_view id) {
    ConstructionManager& buildings = *Park().constructionManager;
    return Ref(buildings.InteractionTriggerForItemModel(buildings.ItemModel(id)))->Position();
}

void Approach(Player& player, std::string_view id) {
    player.WalkTo(Doorstep(id), kBillboardReach);
    player.Wait(0.4);
    player.Shot("billboard");
}

// Both amounts are read at billboard distance, before the last walk to the doorstep sets off the
// collecting. With 1500 waiting and 300 in hand, the balance must reach at least 1800; further
// income in the meantime does no harm.
void EmptyShop(Player& player) {
    player.WalkTo(Doorstep(kShop), 9);
    player.Shot("earnings-bubble");
    Approach(player, kShop);
    const std::int64_t waiting = Revenue().GoodsStoredModel(kShop)->Coin();
    const std::int64_t before = Park().coinManage->CurrentCoin();
    player.Expect(waiting > 1000, "earnings from the time away");
    player.WalkTo(Doorstep(kShop));
    // The eight pictures also give the coins 2.4 seconds to arrive before the balance is checked.
    for (int moment = 0; moment < 8; ++moment) {
        player.Wait(0.3);
        player.Shot("collecting");
    }
    player.Expect(Park().coinManage->CurrentCoin() >= before + waiting, "the takings in the balance");
}

void CallAtBank(Player& player) {
    Approach(player, ConstructionManager::kBankID);
    player.WalkTo(Doorstep(ConstructionManager::kBankID));
    player.Wait(0.5);
    player.Shot("bank");
    // The result shows whether there was a dialog to close, so one call both checks the offer and
    // clears it away before the next errand.
    player.Expect(player.CloseTopDialog(), "the bank's offer");
}

void BuyAnAbility(Player& player) {
    Approach(player, kCentre);
    player.WalkTo(Doorstep(kCentre));
    // Read before Buy is pressed, since the check below compares the balance with it.
    const std::int64_t before = Park().diamondManager->Diamond();
    player.Wait(0.5);
    player.Press("Buy");
    player.Wait(0.3);
    player.Shot("abilities");
    player.Expect(Park().diamondManager->Diamond() < before, "to have paid for an ability");
    player.Drag({200, 300}, {200, 700});
    player.Wait(1);
    player.Shot("more-abilities");
    // Walking off the doorstep is what should close the list; no button is pressed for it.
    player.Push({0, -1}, 0.6);
    player.WaitUntil("the list has closed", [] { return !Dialogs().GetManagementCenterDialog().IsShowing(); }, 2);
}

} // namespace

void PlayTakings(Player& player) {
    player.Launch(SaveGrownPark);
    player.Wait(2);
    // The shop earns during these two hours, and EmptyShop expects more than 1000 from them, so
    // the relaunch must come first.
    player.Relaunch(std::chrono::hours(2));
    player.Wait(2);
    EmptyShop(player);
    CallAtBank(player);
    BuyAnAbility(player);
}

} // namespace Playtest
