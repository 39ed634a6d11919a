/*
 * Replaces the close button's handlers, since the base one calls Dismiss, which here lingers
 * before it closes.
 */
#include "app/ui/LingeringDialog.h"

#include "app/helpers/GameHelper.h"
#include "engine/ui/Button.h"

namespace TWGame {

void LingeringDialog::Awake() {
    BaseDialog::Awake();
    closeButton->onClick.Clear();
    closeButton->onClick.Add(GameHelper::PlayClickSoundAndVibration);
    closeButton->onClick.Add([this] { DismissWithScale(); });
}

} // namespace TWGame
