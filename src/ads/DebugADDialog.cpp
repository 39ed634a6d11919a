/*
 * Plays a countdown in place of an ad, then runs the reward handler and closes. Closing earlier
 * runs only the closed handler.
 */
#include "ads/DebugADDialog.h"

#include "app/audio/SettingManager.h"
#include "engine/ui/Text.h"

namespace TWGame {

void DebugADDialog::SetHandler(std::function<void()> rewarded, std::function<void()> closed) {
    rewardedHandler_ = std::move(rewarded);
    closedHandler_ = std::move(closed);
}

void DebugADDialog::Show() {
    constexpr int kTicks = 4; // the first comes at once
    if (IsShowing())
        return;
    timeRelease_ = kTicks;
    BaseDialog::Show();
    timer_ = Every(*this, 0, 1, [this] { Tick(); });
}

void DebugADDialog::Dismiss() {
    if (!IsShowing())
        return;
    timer_.Cancel();
    closedHandler_();
    SettingManager::Instance().SetAdSilence(false);
    BaseDialog::Dismiss();
}

// From 4 the ticks show 3, 2 and 1, a second apart; the fourth reaches 0 and pays, three seconds
// after opening.
void DebugADDialog::Tick() {
    if (--timeRelease_ > 0)
        return timeText->SetText(std::to_string(timeRelease_));
    rewardedHandler_();
    Dismiss();
}

} // namespace TWGame
