/*
 * Serves two kinds of volume around a building, told apart by tag: one switches its ghost on and
 * off, the other is the board that takes coins. Payable decides for both whether the building is
 * on offer. Coins are drawn payment by payment until the building reads as unlocked; then its
 * manager and the level manager are told, and its view plays the unlocking.
 */
#include "world/paying/UnlockConstructionPresenter.h"

#include "app/GameCenter.h"
#include "app/Tags.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/physics/Collider.h"
#include "world/constructions/ConstructionItemPresenter.h"
#include "world/constructions/ConstructionManager.h"
#include "world/paying/VolumeOwner.h"

namespace TWGame {

namespace {

std::string BoardOwner(const Collider& volume) {
    return VolumeOwner::Construction(volume, TWConstant::UNLOCK_CONSTRUCTION_TRIGGER);
}

/// The building of that id if coins can buy it now, else null.
ConstructionItemModel* Payable(const std::string& id) {
    auto& manager = *Park().constructionManager;
    ConstructionItemModel* building = manager.ItemModel(id);
    if (!building || building->IsUnlocked() || building->MetaData.UnlockType != CommonUnlockType::Coin)
        return nullptr;
    return manager.MeetsPrerequisites(*building) ? building : nullptr;
}

/// Every volume lies under the view of its building.
ConstructionItemPresenter& ViewOf(const Collider& volume) {
    return *volume.GetObject().GetInParents<ConstructionItemPresenter>();
}

void ChangePreview(const Collider& volume, bool isPreview) {
    // A building bought while the avatar is inside is no longer payable, so leaving the volume
    // afterwards makes no call on its view.
    if (Payable(VolumeOwner::Construction(volume, TWConstant::PREVIEW_CONSTRUCTION_TRIGGER)))
        ViewOf(volume).RefreshTranslucentStatus(isPreview);
}

} // namespace

bool UnlockConstructionPresenter::TakesCoins(const Collider& volume) const {
    return Payable(BoardOwner(volume)) != nullptr;
}

void UnlockConstructionPresenter::OnTriggerEnter(Collider& volume) {
    ChangePreview(volume, true);
    if (const std::string id = BoardOwner(volume); !id.empty()) {
        Touch(volume);
        EnterBoard(id, volume);
    }
}

void UnlockConstructionPresenter::OnTriggerStay(Collider& volume) {
    const std::string id = BoardOwner(volume);
    ConstructionItemModel* building = Payable(id);
    // Asked anew on each stay, so payments stop as soon as the building is unlocked, even if the
    // avatar does not move off the board.
    if (!building)
        return;
    if (!MayPay(volume))
        return PauseBoard(id);
    if (PassesBy(volume))
        return CoastBoard(id);
    const std::int64_t price = building->MetaData.UnlockPrice;
    const std::int64_t coin = NextPayment(id, volume, building->RemainingPrice(), price);
    Park().coinManage->ConsumeCoinForUnlockConstruction(coin, *building);
    if (!building->IsUnlocked()) {
        ViewOf(volume).RefreshPriceBoardStatus();
        return;
    }
    PaidOff(id, volume);
    Park().constructionManager->UnlockedConstruction(*building);
    // The whole price is passed on, not the last payment: a building of 500 that is finished by a
    // payment of 20 counts as 500.
    Park().levelManager->ConsumedCoinExchangeExp(price);
    ViewOf(volume).DealUnlockedConsAnimation();
}

void UnlockConstructionPresenter::OnTriggerExit(Collider& volume) {
    ChangePreview(volume, false);
    Untouch(volume);
    // The id comes from the tag and the name alone, so a board is also left correctly after its
    // building has been bought.
    LeaveBoard(BoardOwner(volume));
}

} // namespace TWGame
