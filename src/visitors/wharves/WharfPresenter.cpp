/*
 * Opens a wharf's dialog while the avatar is in the trigger and marks the billboard when an
 * upgrade is enabled. FixedUpdate refreshes the mark whenever bubbleRefresh_ is due, and leaving
 * the trigger refreshes it at once. Both trigger overrides call the base class first.
 */
#include "visitors/wharves/WharfPresenter.h"

#include "app/GameCenter.h"
#include "app/ui/DialogManager.h"
#include "economy/ledger/LevelManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "visitors/wharves/WharfBillboardPresenter.h"
#include "visitors/wharves/WharfDialog.h"
#include "visitors/wharves/WharfManager.h"

namespace TWGame {
namespace {

constexpr int kFirstLevelWithHint = 7;

} // namespace

void WharfPresenter::FixedUpdate() {
    if (bubbleRefresh_.IsDue() && IsStanding())
        RefreshBubble();
}

void WharfPresenter::OnInteractionTriggerEntered() {
    BaseConsFunctionPresenter::OnInteractionTriggerEntered();
    Dialogs().GetWharfDialog().Initilaze(ConstructionID()).Show();
}

void WharfPresenter::OnInteractionTriggerExited() {
    BaseConsFunctionPresenter::OnInteractionTriggerExited();
    if (auto* dialog = Dialogs().Loaded<WharfDialog>())
        dialog->Dismiss();
    RefreshBubble();
}

void WharfPresenter::RefreshBubble() const {
    if (!Revenue().GoodsStoredModel(ConstructionID()))
        return;
    // The level limit is inclusive: at level 6 the particle stays off whatever the upgrade state,
    // at 7 it can show.
    billboardPresenter->upgradeParticle->SetActive(Wharves().IsWharfUpgradeEnable(ConstructionID()) &&
                                                   Park().levelManager->Level() >= kFirstLevelWithHint);
}

} // namespace TWGame
