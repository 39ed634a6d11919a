#pragma once

#include "app/ui/BaseDialog.h"

namespace TWGame {

/// A developer's substitute for a rewarded ad: it counts down, pays and closes. Nothing in the game opens it.
class DebugADDialog : public BaseDialog {
public:
    void SetHandler(std::function<void()> rewarded, std::function<void()> closed);
    void Show() override;
    void Dismiss() override;

    Ref<Text> timeText;

private:
    void Tick();

    int timeRelease_ = 0; ///< seconds
    Timer timer_;
    std::function<void()> rewardedHandler_ = [] {};
    std::function<void()> closedHandler_ = [] {};
};

} // namespace TWGame
