/*
 * Decides what a price board says and whether it is there at all. Both refresh methods read the
 * current progress and end either in Show, which sets icon, pads and text, or in a hidden board,
 * so they have to be called again when progress changes.
 */
#include "world/grounds/PriceBoardPresenter.h"

#include "app/GameCenter.h"
#include "app/helpers/TwHelper.h"
#include "app/i18n/I18N.h"
#include "economy/ledger/LevelManager.h"
#include "engine/ui/Text.h"
#include "world/grounds/GroundManager.h"

namespace TWGame {

// With an UnlockLevel of 5, the board is hidden at level 3, names the required level at 4, and
// from 5 on shows the missing grounds or the price.
void PriceBoardPresenter::RefreshModelForUnlockLv1(const GroundItemModel* targetModel) {
    const GroundManager& grounds = *Park().groundManager;
    const int level = Park().levelManager->Level();
    // A board appears one level early, as something to look forward to.
    if (!targetModel || targetModel->IsUnlocked() || level < targetModel->UnlockLevel - 1) {
        SetShown(false);
        return;
    }
    if (grounds.IsGroundLockedByGameLevel(*targetModel))
        Show(levelSprite, I18N::TextWithArgs("level_required", targetModel->UnlockLevel));
    else if (grounds.IsGroundCountLocked(*targetModel))
        Show(parcelSprite, fmt::format("{}/{}", grounds.UnlockedGroundCount(), targetModel->UnlockGroundCount));
    else if (targetModel->RemainingUnlockPrice() > 0)
        Show(coinSprite, TwHelper::DisplayCoin(targetModel->RemainingUnlockPrice()));
    else
        SetShown(false);
}

void PriceBoardPresenter::RefreshModelForUnlockLv2(const GroundItemModel& model) {
    if (model.CurrentRestrictionModel && model.RemainingUpgradePrice() > 0)
        Show(groundLv2Sprite, TwHelper::DisplayCoin(model.RemainingUpgradePrice()));
    else
        SetShown(false);
}

void PriceBoardPresenter::Show(const Ref<Object>& icon, std::string text) {
    for (const Ref<Object>& each : {coinSprite, parcelSprite, levelSprite, groundLv2Sprite}) {
        if (each)
            each->SetActive(each == icon);
    }
    // The paying look goes with the coin icon alone; any other icon selects the locked pad.
    if (lockedPad) {
        payingPad->SetActive(icon == coinSprite);
        lockedPad->SetActive(icon != coinSprite);
    }
    priceText->SetText(std::move(text));
    SetShown(true);
}

// The trigger follows the board's visibility, so it is also active while the board shows a
// requirement instead of a price.
void PriceBoardPresenter::SetShown(bool shown) {
    GetObject().SetActive(shown);
    if (priceBoardTrigger)
        priceBoardTrigger->SetActive(shown);
}

} // namespace TWGame
