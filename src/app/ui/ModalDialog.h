#pragma once

#include "app/ui/BaseDialog.h"

namespace TWGame {

/// A dialog that pops up and keeps the park from taking touches for as long as it is showing.
class ModalDialog : public BaseDialog {
public:
    void Show() final;
    void Dismiss() final;

protected:
    /// Each runs once for an opening or a closing, after it has begun.
    virtual void OnShow() {}
    virtual void OnDismiss() {}
    /// The way it closes.
    virtual void Close() { DismissWithScale(); }
};

} // namespace TWGame
