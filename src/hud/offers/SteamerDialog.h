#pragma once

#include "app/ui/BaseDialog.h"

namespace TWGame {

/// Offers the liner that waits out at sea: the first for nothing, later ones for an interstitial. Whoever opens it has
/// switched the touches off and turned the camera to the liner; the dialog gives both back.
class SteamerDialog : public BaseDialog {
public:
    void Show() override;
    void DismissWithDestroy() override;

    Ref<Button> adButton;
    Ref<Object> adIcon;
    Ref<Text> npcCount;

private:
    void Awake() override;

    void Claim();
    void Welcome();
    void Decline();
};

} // namespace TWGame
