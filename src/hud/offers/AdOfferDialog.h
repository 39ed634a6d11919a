#pragma once

#include "app/ui/ModalDialog.h"
#include "hud/offers/OfferWords.h"

namespace TWGame {

/// The dialog behind a side button of the HUD: one button, which trades a rewarded ad for a grant. It is destroyed when
/// it closes.
class AdOfferDialog : public ModalDialog {
public:
    Ref<Button> button;

protected:
    explicit AdOfferDialog(OfferWords words) : words_(words) {}

    void Awake() override;
    void OnShow() override { words_.Track("show"); }

    /// Gives the ad its grant.
    virtual void AddGrant(AdOffer& ad) = 0;

private:
    void Close() override { DismissWithDestroy(); }

    OfferWords words_;
};

} // namespace TWGame
