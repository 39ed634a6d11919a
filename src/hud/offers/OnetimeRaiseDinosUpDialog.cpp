/*
 * Once the ad is over, raises the mood of all dinosaurs through BuffManager, then closes.
 */
#include "hud/offers/OnetimeRaiseDinosUpDialog.h"

#include "app/GameCenter.h"
#include "economy/boosts/BuffManager.h"

namespace TWGame {

void OnetimeRaiseDinosUpDialog::AddGrant(AdOffer& ad) {
    ad.afterRewarded = [this] {
        Park().buffManager->SupplementAllDinoEmotion();
        Dismiss();
    };
}

} // namespace TWGame
