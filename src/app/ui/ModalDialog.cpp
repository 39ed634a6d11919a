#include "app/ui/ModalDialog.h"

#include "app/GameCenter.h"

namespace TWGame {

void ModalDialog::Show() {
    if (IsShowing())
        return;
    // PENDING(CharacterManager): Park().characterManager->TryChangeTouchActiveStatus(false);
    ShowWithScale();
    OnShow();
}

void ModalDialog::Dismiss() {
    if (!IsShowing())
        return;
    // PENDING(CharacterManager): Park().characterManager->TryChangeTouchActiveStatus(true);
    DismissWithScale();
    OnDismiss();
}

} // namespace TWGame
