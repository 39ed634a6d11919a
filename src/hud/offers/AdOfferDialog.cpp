/*
 * Wires the two buttons of an ad offer; a claim builds a fresh ad and has the subclass add its
 * reward before offering it.
 */
#include "hud/offers/AdOfferDialog.h"

#include "engine/ui/Button.h"

namespace TWGame {

void AdOfferDialog::Awake() {
    ModalDialog::Awake();
    closeButton->onClick.Add([this] { words_.Track("close"); });
    button->onClick.Add([this] {
        AdOffer ad = words_.Ad();
        AddGrant(ad);
        OfferRewardedAd(*this, ad);
    });
}

} // namespace TWGame
