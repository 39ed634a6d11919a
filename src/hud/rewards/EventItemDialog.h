#pragma once

#include "app/ui/BaseDialog.h"
#include "economy/props/PropModel.h"

#include <string_view>

namespace TWGame {

/// Asks what to do with something found on the road: keep a lost property or give it back, rent a vehicle or leave it.
/// The prop has switched the touches off and brought the camera down to itself; the dialog gives both back.
class EventItemDialog : public BaseDialog {
public:
    EventItemDialog& Initialize(const PropModel& propModel);
    void Show(const PropModel& propModel);
    void Dismiss() override;

    Ref<Text> closeButtonText;
    Ref<Button> adButton;
    Ref<Text> adButtonText;
    Ref<Object> adIcon;
    Ref<Object> lostPropertyGroup;
    Ref<Text> lostText;
    Ref<Text> coinText;
    Ref<Object> earnings; ///< the coin text and its icon, on the claim button; shown for a lost property only
    Ref<Object> vehicleGroup;

private:
    void Awake() override;
    /// There is nothing to ask without a prop.
    void Show() override {}

    void Claim();
    void Grant();
    void Decline();
    void Track(std::string_view label) const;

    PropModel prop_;
    std::string_view event_; ///< the prop's kind in the analytics; empty for a kind that has no reward
};

} // namespace TWGame
