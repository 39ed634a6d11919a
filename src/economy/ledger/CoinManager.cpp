/*
 * Pays for grounds and buildings in small steps. Each step is first taken from the balance, then
 * passed to the manager of the ground or building, and if the purchase is still unfinished with no
 * coins left, the player is offered help.
 */
#include "economy/ledger/CoinManager.h"

#include "app/GameCenter.h"
#include "economy/boosts/BuffManager.h"
#include "engine/core/Saturate.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundManager.h"

#include <algorithm>

namespace TWGame {

void CoinManager::ConsumeCoinForUnlockGroundLv1(std::int64_t coin, GroundItemModel& groundModel) {
    const std::int64_t paid = TakeStep(coin, groundModel.RemainingUnlockPrice());
    if (paid == 0)
        return;
    Park().groundManager->ConsumeCoinToUnlockGroundLv1(groundModel, paid);
    // Asked after the payment, so that a ground finished with the last coin does not bring up the
    // offer.
    if (groundModel.IsLocked())
        OfferHelpIfEmpty();
}

void CoinManager::ConsumeCoinForUpgradeGroundToLv2(std::int64_t onceCoin, GroundItemModel& groundModel) {
    const std::int64_t paid = TakeStep(onceCoin, groundModel.RemainingUpgradePrice());
    if (paid == 0)
        return;
    Park().groundManager->ConsumeCoinToUnlockGroundLv2(groundModel, paid);
    if (!groundModel.IsAtMaxLevel())
        OfferHelpIfEmpty();
}

void CoinManager::ConsumeCoinForUnlockConstruction(std::int64_t coin, ConstructionItemModel& building) {
    const auto& record = building.Restriction;
    // A building with a restriction record must have coins as the unlock type in both places;
    // without a record its own type decides.
    const bool costsCoins = building.MetaData.UnlockType == CommonUnlockType::Coin &&
                            (!record || record->UnlockType == CommonUnlockType::Coin);
    if (coin < 1 || !costsCoins)
        return;
    // A step of 0 is passed on here, so standing at a locked building with no coins still leads to
    // the offer of help.
    const std::int64_t paid = TakeStep(coin, building.RemainingPrice());
    Park().constructionManager->ConsumeCoinToUnlockModel(building, paid);
    if (!building.IsUnlocked())
        OfferHelpIfEmpty();
}

std::int64_t CoinManager::TakeStep(std::int64_t coin, std::int64_t owed) {
    // With a step of 50, 30 owed and 20 held, 20 is taken. Anything below 1, such as nothing owed,
    // leaves the balance untouched.
    const std::int64_t step = std::min({coin, owed, CurrentCoin()});
    if (step < 1)
        return 0;
    ConsumeCoin(step);
    return step;
}

void CoinManager::OfferHelpIfEmpty() const {
    if (CurrentCoin() > 0)
        return;
    Park().buffManager->TryShowGainTriggerExtraCoinDialog();
    Park().arrowGuideManager->SetNeedJudgeGuideBank(true);
}

} // namespace TWGame
