#pragma once

#include "app/ui/BaseDialog.h"

namespace TWGame {

/// A dialog that is open while the avatar stands at a building. It lingers a moment when the avatar walks away, and
/// stays if the avatar steps back in; only its close button closes it at once.
class LingeringDialog : public BaseDialog {
public:
    void Show() override { ShowWithScale(); }
    void Dismiss() override { DismissAfterLingering(); }

protected:
    void Awake() override;
};

} // namespace TWGame
