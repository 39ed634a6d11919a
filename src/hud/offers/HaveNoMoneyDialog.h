#pragma once

#include "app/ui/BaseDialog.h"

namespace TWGame {

/// Helps a player out whose coins have run dry on a price board: for nothing the first time, then for an ad. The avatar
/// can walk on while it shows, and it closes by itself once there are coins again.
class HaveNoMoneyDialog : public BaseDialog {
public:
    struct Keys {
        static constexpr char FIRST_TIME_RECEIVE_KEY[] = "TW.StorageKeys.HaveNoMoneyDialog.FIRST_TIME_RECEIVE_KEY";
    };

    void Show() override;
    void Dismiss() override;

    Ref<Button> button;
    Ref<Text> coinCount;
    Ref<Object> adIcon;
    Ref<Object> guiderHand;

private:
    void Awake() override;

    void Claim();
    void PulseHand();

    Tween guiderHandAnim_;
    Timer timer_;
};

} // namespace TWGame
