#pragma once

#include "app/ui/BaseDialog.h"

#include <functional>
#include <string>

namespace TWGame {

/// A message box with an optional network-error picture and one button. It is destroyed each time it closes.
class TipDialog : public BaseDialog {
public:
    TipDialog& Initialize(bool netWorkErrorIconActive, std::string description, std::string buttonText,
                          std::function<void()> onButtonClicked);
    TipDialog& SetNetworkErrorIconActive(bool active);
    TipDialog& SetErrorDescription(std::string description);
    TipDialog& SetConfirmButtonText(std::string text);
    /// Replaces the button's action, which runs after the dialog has begun to close.
    TipDialog& OnConfirmButtonClick(std::function<void()> action);

    void Show() override { ShowWithScale(); }
    void Dismiss() override { DismissWithDestroy(); }

    Ref<Object> networkErrorIcon;
    Ref<Text> errorDescription;
    Ref<Button> confirmButton;
    Ref<Text> confirmButtonText;

private:
    void Awake() override;
};

} // namespace TWGame
