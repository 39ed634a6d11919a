#pragma once

#include "app/ui/ModalDialog.h"

#include <string_view>

namespace TWGame {

/// A dialog that asks the player a favour, to be granted or declined. It is destroyed when it closes.
class RequestDialog : public ModalDialog {
public:
    Ref<Button> cancelButton;
    Ref<Button> confirmButton;

protected:
    /// `event` names the dialog in its "dialog" events, and `confirmLabel` the player's yes.
    RequestDialog(std::string_view event, std::string_view confirmLabel) : event_(event), confirmLabel_(confirmLabel) {}

    void Awake() override;
    virtual void OnConfirm() {}

private:
    void OnShow() override { Track("show"); }
    void Close() override { DismissWithDestroy(); }
    void Track(std::string_view label) const;

    std::string_view event_;
    std::string_view confirmLabel_;
};

} // namespace TWGame
