/*
 * Shows the sum that BuffManager would grant now, and has BuffManager pay it once the ad is
 * rewarded. The amount on the label is for display only; the payment is not read back from it.
 */
#include "hud/offers/GainExtraCoinDialog.h"

#include "app/GameCenter.h"
#include "app/audio/VibrateHelper.h"
#include "app/helpers/TwHelper.h"
#include "economy/boosts/BuffManager.h"
#include "engine/ui/Text.h"

namespace TWGame {

GainExtraCoinDialog& GainExtraCoinDialog::SetCoin(std::int64_t coin) {
    coinLabel->SetText(TwHelper::DisplayCoin(coin));
    return *this;
}

void GainExtraCoinDialog::OnShow() {
    VibrateHelper::Vibrate();
    SetCoin(Park().buffManager->GainUpgradeExtraCoinWishedCoins());
    AdOfferDialog::OnShow();
}

void GainExtraCoinDialog::AddGrant(AdOffer& ad) {
    ad.onRewarded = [this] {
        Park().buffManager->GainUpgradeExtraCoins();
        Dismiss();
    };
}

} // namespace TWGame
