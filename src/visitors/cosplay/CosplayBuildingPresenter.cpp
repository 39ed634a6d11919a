/*
 * Connects the costume shop's trigger zones with its dialog and its named billboard, and keeps the
 * inviting bubble up to date. Each handler lets the base class act first.
 */
#include "visitors/cosplay/CosplayBuildingPresenter.h"

#include "app/GameCenter.h"
#include "app/telemetry/Tracker.h"
#include "app/ui/DialogManager.h"
#include "economy/facilities/RevenueBillBord.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/cosplay/CosplayBillboardPresenter.h"
#include "visitors/cosplay/CosplayDialog.h"

namespace TWGame {
namespace {

bool IsInCostume() {
    return Park().characterManager->CurrentCharacterStatus() == CharacterManager::CharacterStatus::Cosplay;
}

} // namespace

void CosplayBuildingPresenter::FixedUpdate() {
    // Asked at every physics step, so the bubble follows the status whichever way a costume comes
    // off.
    billboardPresenter->cosplayAvailable->SetActive(!IsInCostume());
}

void CosplayBuildingPresenter::OnInteractionTriggerEntered() {
    BaseConsFunctionPresenter::OnInteractionTriggerEntered();
    if (IsStanding() && !IsInCostume())
        Dialogs().GetCosplayDialog().Show();
}

void CosplayBuildingPresenter::OnInteractionTriggerExited() {
    BaseConsFunctionPresenter::OnInteractionTriggerExited();
    // In a costume the dialog is the strip with the time left and has to stay open. The exit is
    // therefore tracked only when the avatar leaves without one.
    if (!IsStanding() || CosplayDialog::IsCosplay())
        return;
    Dialogs().GetCosplayDialog().Dismiss();
    Tracker::Send("mini_game", "cosplay", "exit");
}

void CosplayBuildingPresenter::OnInfoTriggerEntered() {
    BaseConsFunctionPresenter::OnInfoTriggerEntered();
    ShowNamedBillboard(*billboardPresenter->billBord);
}

void CosplayBuildingPresenter::OnInfoTriggerExited() {
    BaseConsFunctionPresenter::OnInfoTriggerExited();
    billboardPresenter->billBord->Dismiss();
}

} // namespace TWGame
