#pragma once

#include "hud/offers/AdOfferDialog.h"

namespace TWGame {

/// Offers to cheer up every settled dinosaur at once.
class OnetimeRaiseDinosUpDialog : public AdOfferDialog {
public:
    OnetimeRaiseDinosUpDialog() : AdOfferDialog({"add_all_dino_emotion", "promote_all_dino_emotion"}) {}

private:
    void AddGrant(AdOffer& ad) override;
};

} // namespace TWGame
