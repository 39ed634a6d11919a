/*
 * Fills in a message box through setters that each return the dialog, so that calls chain and a
 * caller may change one part alone. Awake puts in the retry texts as defaults, and Initialize sets
 * all four parts in one go.
 */
#include "app/ui/TipDialog.h"

#include "app/helpers/GameHelper.h"
#include "app/i18n/I18N.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TWGame {

void TipDialog::Awake() {
    BaseDialog::Awake();
    SetErrorDescription(I18N::Text("network_error_retry")).SetConfirmButtonText(I18N::Text("retry"));
}

TipDialog& TipDialog::Initialize(bool netWorkErrorIconActive, std::string description, std::string buttonText,
                                 std::function<void()> onButtonClicked) {
    return SetNetworkErrorIconActive(netWorkErrorIconActive)
        .SetErrorDescription(std::move(description))
        .SetConfirmButtonText(std::move(buttonText))
        .OnConfirmButtonClick(std::move(onButtonClicked));
}

TipDialog& TipDialog::SetNetworkErrorIconActive(bool active) {
    networkErrorIcon->SetActive(active);
    return *this;
}

TipDialog& TipDialog::SetErrorDescription(std::string description) {
    errorDescription->SetText(std::move(description));
    return *this;
}

TipDialog& TipDialog::SetConfirmButtonText(std::string text) {
    confirmButtonText->SetText(std::move(text));
    return *this;
}

TipDialog& TipDialog::OnConfirmButtonClick(std::function<void()> action) {
    Event<>& onClick = confirmButton->onClick;
    // Handlers add up, so the old ones go first: without this a second call would leave both
    // actions on the button. Sound and closing are put back each time, even when the action is
    // empty.
    onClick.Clear();
    onClick.Add(GameHelper::PlayClickSoundAndVibration);
    onClick.Add([this] { Dismiss(); });
    if (action)
        onClick.Add(std::move(action));
    return *this;
}

} // namespace TWGame
