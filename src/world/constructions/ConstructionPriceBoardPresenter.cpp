/*
 * Shows or hides one building's price board and writes the sum on it.
 */
#include "world/constructions/ConstructionPriceBoardPresenter.h"

#include "app/GameCenter.h"
#include "app/helpers/TwHelper.h"
#include "engine/ui/Text.h"
#include "world/constructions/ConstructionManager.h"

namespace TWGame {

void ConstructionPriceBoardPresenter::RefreshModel(ConstructionItemModel* targetModel) {
    // Asking for the status can itself unlock a building that is paid in full, and the board then
    // hides instead of showing 0.
    const bool hasPrice =
        targetModel && targetModel->MetaData.UnlockType == CommonUnlockType::Coin &&
        Park().constructionManager->GetSingleConstructionStatus(*targetModel) == ConstructionStatus::TriggerEnabled;
    if (hasPrice)
        priceText->SetText(TwHelper::DisplayCoin(targetModel->RemainingPrice()));
    GetObject().SetActive(hasPrice);
}

} // namespace TWGame
