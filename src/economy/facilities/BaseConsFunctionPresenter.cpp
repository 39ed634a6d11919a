/*
 * Gives building views their shared behaviour: listening for store changes while the avatar is in
 * the info trigger, collecting the store, and looking up model and status by the object's name.
 * The info flag doubles as the record of whether the observer is registered.
 */
#include "economy/facilities/BaseConsFunctionPresenter.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "economy/facilities/RevenueBillBord.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "world/constructions/ConstructionManager.h"

namespace ZOLT::Game::PlayRoom {

using namespace ::TWGame;

void BaseConsFunctionPresenter::OnInfoTriggerEntered() {
    // The flag's old value decides, so entering twice without an exit adds no second observer.
    if (!std::exchange(PlayerIsInInfoTrigger, true))
        Bus().AddObserver(*this, Notification::ConsFunctionCoinChanged, [this] { ReceivedConsFunctionCoinChanged(); });
}

void BaseConsFunctionPresenter::OnInfoTriggerExited() {
    // Destruction comes through here too; after an ordinary exit the flag is already false and
    // nothing is removed again.
    if (std::exchange(PlayerIsInInfoTrigger, false))
        Bus().RemoveObserver(*this, Notification::ConsFunctionCoinChanged);
}

void BaseConsFunctionPresenter::DealGainGoods() {
    // A building without a store is passed over.
    if (Revenue().GoodsStoredModel(ConstructionID()))
        Revenue().GainSingleGoodsFor(ConstructionID(), true);
}

ConstructionItemModel* BaseConsFunctionPresenter::CurrentItemModel() const {
    return Park().constructionManager->ItemModel(ConstructionID());
}

bool BaseConsFunctionPresenter::IsStanding() const {
    const auto status = Park().constructionManager->GetSingleConstructionIDStatus(ConstructionID());
    return status == ConstructionStatus::UnlockedAndDisplaying;
}

void BaseConsFunctionPresenter::ShowNamedBillboard(RevenueBillBord& billboard) const {
    billboard.SetLevelActive(false).SetTitleWithKey(CurrentItemModel()->MetaData.DisplayKey).Show();
}

} // namespace ZOLT::Game::PlayRoom
