#include "economy/facilities/BankPresenter.h"

#include "app/GameCenter.h"
#include "app/ui/DialogManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/facilities/BankBillboardPresenter.h"
#include "economy/facilities/RevenueBillBord.h"
#include "hud/offers/OneTimeGainGoodsDialog.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "world/constructions/ConstructionItemModel.h"

namespace TWGame {

void BankPresenter::FixedUpdate() {
    if (bubbleRefresh_.IsDue() && CurrentItemModel()->IsUnlocked())
        RefreshBubble();
}

void BankPresenter::RefreshBubble() {
    const BuffManager& totals = *Park().buffManager;
    const auto coins = static_cast<float>(totals.CurrentTotalNeedGainCoins(groundPartType));
    // Strictly more, so that a part with nothing built in it shows no bubble.
    const bool isWorthIt = RevenuePromptCoins(totals.CurrentTotalCoinCapacity(groundPartType)) < coins;
    billBoardPresenter->coinParticle->SetActive(isWorthIt);
}

bool BankPresenter::HasGoodsWaiting() const {
    const BuffManager& totals = *Park().buffManager;
    return totals.CurrentTotalNeedGainCoins(groundPartType) > 0 ||
           totals.CurrentTotalNeedGainDiamonds(groundPartType) > 0;
}

void BankPresenter::OnInfoTriggerEntered() {
    BaseConsFunctionPresenter::OnInfoTriggerEntered();
    if (HasGoodsWaiting())
        ShowNamedBillboard(*billBoardPresenter->billBord);
    Park().arrowGuideManager->EnteredBank(groundPartType);
}

void BankPresenter::OnInfoTriggerExited() {
    BaseConsFunctionPresenter::OnInfoTriggerExited();
    billBoardPresenter->billBord->Dismiss();
}

void BankPresenter::OnInteractionTriggerEntered() {
    BaseConsFunctionPresenter::OnInteractionTriggerEntered();
    // The bank's card says less than its panel: it gives way while the panel is up, rather than move aside over the
    // park, where the picture leans and shrinks under it, as the Harbour Bank's did over the land's price beside it.
    if (HasGoodsWaiting())
        Dialogs().GetOneTimeGainGoodsDialog().Show(groundPartType, &GetObject());
}

void BankPresenter::OnInteractionTriggerExited() {
    BaseConsFunctionPresenter::OnInteractionTriggerExited();
    if (auto* dialog = Dialogs().Loaded<OneTimeGainGoodsDialog>())
        dialog->Dismiss();
}

} // namespace TWGame
