#pragma once

#include "app/Prelude.h"

#include <array>
#include <cstdint>

namespace Engine {
class ImageView;
class Text;
} // namespace Engine

namespace TWGame {

class HidableButtonPresenter;

/// The HUD's one-second tick. It decides which side buttons are slid in, tucked away or shaking, and when the liner is
/// due. The offers open up in a chain: double coins ask for a tap only while double visitors run, and extra coins only
/// while both do.
class SideButtonsPresenter : public Component {
public:
    Ref<HidableButtonPresenter> vehicleButtonPresenter;
    Ref<ImageView> vehicleCountDownImage;
    Ref<Text> vehicleCountDownText;

    // Each has a Button on its object.
    Ref<HidableButtonPresenter> onetimeRasiseDionsUpButtonPresenter;
    Ref<HidableButtonPresenter> doubleNPCButtonPresenter;
    Ref<HidableButtonPresenter> doubleCoinButtonPresenter;
    Ref<HidableButtonPresenter> gainExtraCoinButtonPresenter;
    Ref<Text> gainExtraCoinText;

    /// The side buttons, the tabs along the right edge of the screen, from the top.
    std::array<Ref<HidableButtonPresenter>, 5> Tabs() const {
        return {doubleNPCButtonPresenter, doubleCoinButtonPresenter, gainExtraCoinButtonPresenter,
                onetimeRasiseDionsUpButtonPresenter, vehicleButtonPresenter};
    }

private:
    void Start() override { StartUpdateCommercialButtons(); }

    void StartUpdateCommercialButtons();
    void Tick();
    void UpdateVehicle();
    void UpdateRaiseMoods() const;
    void UpdateDoubleNPC();
    void ToggleDoubleNPCShake();
    void UpdateDoubleCoin() const;
    void UpdateExtraCoin() const;

    std::int64_t vehicleTotalTime_ = 0; ///< the milliseconds that were left when the button appeared
    Timer shakeTimer_;
    bool isDoubleNPCBuffStartCalculate_ = false; ///< the shake timer has been started since the boost last ran
    bool shouldShake_ = true;
};

} // namespace TWGame
