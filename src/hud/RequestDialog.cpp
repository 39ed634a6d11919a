/*
 * Wires the buttons of a yes-or-no dialog, so that each answer is tracked under the dialog's own
 * event name.
 */
#include "hud/RequestDialog.h"

#include "app/helpers/GameHelper.h"
#include "app/telemetry/Tracker.h"
#include "engine/ui/Button.h"

namespace TWGame {

void RequestDialog::Awake() {
    ModalDialog::Awake();
    closeButton->onClick.Add([this] { Track("close"); });
    cancelButton->onClick.Add([this] {
        GameHelper::PlayClickSoundAndVibration();
        Track("close");
        Dismiss();
    });
    confirmButton->onClick.Add([this] {
        Track(confirmLabel_);
        GameHelper::PlayClickSoundAndVibration();
        OnConfirm();
        Dismiss();
    });
}

// Both strings are views of what the constructor was given, so that text must outlive the dialog.
void RequestDialog::Track(std::string_view label) const {
    Tracker::Send("dialog", event_, label);
}

} // namespace TWGame
