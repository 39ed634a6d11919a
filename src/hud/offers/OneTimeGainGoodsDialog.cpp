/*
 * Offers all that waits in one part of the park and refreshes the sums on each update while it
 * shows. Dismiss does not close it at once but marks it as lingering, and a Show during that time
 * takes it over, even for another part. The close button and a finished claim skip the lingering.
 */
#include "hud/offers/OneTimeGainGoodsDialog.h"

#include "app/GameCenter.h"
#include "app/helpers/GameHelper.h"
#include "app/helpers/TwHelper.h"
#include "economy/boosts/BuffManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/offers/OfferWords.h"

namespace TWGame {
namespace {

constexpr OfferWords kWords{"collect_money", "collect_all_money"};

} // namespace

void OneTimeGainGoodsDialog::Awake() {
    LingeringDialog::Awake();
    // Drops the handlers already on the button, so that a tap closes with the scale animation and
    // not by whatever was wired before.
    closeButton->onClick.Clear();
    closeButton->onClick.Add([] { kWords.Track("close"); });
    closeButton->onClick.Add(GameHelper::PlayClickSoundAndVibration);
    closeButton->onClick.Add([this] { DismissWithScale(); });
    button->onClick.Add([this] { Claim(); });
}

void OneTimeGainGoodsDialog::Show(GroundPartType part, Object* bank) {
    // While it is up and not lingering, a further Show is ignored and the current part stays.
    if (IsShowing() && !isLingering_)
        return;
    isLingering_ = false;
    part_ = part;
    bank_ = bank;
    ShowWhatIsWaiting(part);
    ShowWithScale();
    kWords.Track("show");
}

void OneTimeGainGoodsDialog::Update() {
    if (IsShowing())
        ShowWhatIsWaiting(part_);
}

void OneTimeGainGoodsDialog::ShowWhatIsWaiting(GroundPartType part) {
    const BuffManager& boosts = *Park().buffManager;
    SetCoinAndDiamond(boosts.CurrentTotalNeedGainCoins(part), boosts.CurrentTotalNeedGainDiamonds(part));
}

void OneTimeGainGoodsDialog::Dismiss() {
    // Set before the wait starts, so that Show can tell a dialog on its way out from one that is
    // staying.
    isLingering_ = true;
    DismissAfterLingering();
}

OneTimeGainGoodsDialog& OneTimeGainGoodsDialog::SetCoinAndDiamond(std::int64_t coin, std::int64_t diamond) {
    coinLabel->SetText(TwHelper::DisplayCoin(coin));
    diamondLabel->SetText(TwHelper::DisplayCoin(diamond));
    return *this;
}

void OneTimeGainGoodsDialog::Claim() {
    AdOffer ad = kWords.Ad();
    // The part is copied when the ad is requested: a Show for another part during the ad changes
    // part_, but not what this claim pays.
    ad.afterRewarded = [this, part = part_] {
        Tracker::Send(Tracker::Category::CONSTRUCTION, "private_bank", "collect_coin");
        // The park went on earning through the ad, and all that is waiting now is paid: the card says so as it goes.
        ShowWhatIsWaiting(part);
        Park().buffManager->DoOneTimeGainGoods(part);
        DismissWithScale();
    };
    OfferRewardedAd(*this, ad);
}

} // namespace TWGame
