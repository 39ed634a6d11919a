/*
 * Shows the management centre's billboard at the info trigger and opens its dialog at the
 * interaction trigger. Each handler runs the base class's part first and then adds its own. Both
 * info handlers also refresh the billboard's upgrade mark, which follows what the ability manager
 * says the player can afford.
 */
#include "economy/management/ManagementCenterPresenter.h"

#include "app/GameCenter.h"
#include "app/ui/DialogManager.h"
#include "economy/facilities/RevenueBillBord.h"
#include "economy/management/ManagementBillboardPresenter.h"
#include "economy/management/ManagementCenterDialog.h"
#include "economy/management/ManagementCenterManager.h"

namespace TWGame {

void ManagementCenterPresenter::OnInfoTriggerEntered() {
    BaseConsFunctionPresenter::OnInfoTriggerEntered();
    if (!IsStanding())
        return;
    RefreshUpgradeable();
    ShowNamedBillboard(*billboardPresenter->billBord);
}

void ManagementCenterPresenter::OnInfoTriggerExited() {
    BaseConsFunctionPresenter::OnInfoTriggerExited();
    // The diamonds may have been spent meanwhile.
    RefreshUpgradeable();
    // Not tied to IsStanding, unlike the entry, so a billboard shown earlier goes away whatever
    // state the building has reached since.
    billboardPresenter->billBord->Dismiss();
}

void ManagementCenterPresenter::OnInteractionTriggerEntered() {
    BaseConsFunctionPresenter::OnInteractionTriggerEntered();
    if (IsStanding())
        Dialogs().GetManagementCenterDialog().Show();
}

void ManagementCenterPresenter::OnInteractionTriggerExited() {
    BaseConsFunctionPresenter::OnInteractionTriggerExited();
    if (IsStanding())
        Dialogs().GetManagementCenterDialog().Dismiss();
}

void ManagementCenterPresenter::RefreshUpgradeable() {
    billboardPresenter->upgradeable->SetActive(Park().managementCenterManager->HasUpdateEnableItem());
}

} // namespace TWGame
