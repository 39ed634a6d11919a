/*
 * Turns repeated Show and Dismiss calls away before they reach the park's touch switch, then
 * starts the transition and lastly runs the subclass's hook.
 */
#include "app/ui/ModalDialog.h"

#include "app/GameCenter.h"
#include "visitors/avatar/CharacterManager.h"

namespace TWGame {

void ModalDialog::Show() {
    if (IsShowing())
        return;
    Park().characterManager->TryChangeTouchActiveStatus(false);
    ShowWithScale();
    OnShow();
}

void ModalDialog::Dismiss() {
    if (!IsShowing())
        return;
    Park().characterManager->TryChangeTouchActiveStatus(true);
    Close();
    OnDismiss();
}

} // namespace TWGame
