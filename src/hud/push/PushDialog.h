#pragma once

#include "hud/RequestDialog.h"

namespace TWGame {

/// Asks the player to allow notifications.
class PushDialog : public RequestDialog {
public:
    PushDialog() : RequestDialog("push", "click_confirm") {}
};

} // namespace TWGame
