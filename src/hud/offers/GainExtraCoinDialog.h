#pragma once

#include "hud/offers/AdOfferDialog.h"

#include <cstdint>

namespace TWGame {

/// Offers some minutes of all that the park earns, at once.
class GainExtraCoinDialog : public AdOfferDialog {
public:
    GainExtraCoinDialog() : AdOfferDialog({"get_more_money", "get_more_money"}) {}

    GainExtraCoinDialog& SetCoin(std::int64_t coin);

    Ref<Text> coinLabel;

private:
    void OnShow() override;
    void AddGrant(AdOffer& ad) override;
};

} // namespace TWGame
