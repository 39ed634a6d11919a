/*
 * Runs the rescue offer from show to payment. Showing it picks the free or the ad version from a
 * saved flag, and starts a timer that watches the coin balance. The dialog goes away after a claim
 * or as soon as the balance is above zero, whichever comes first, and Dismiss stops the timer and
 * the hand in both cases.
 */
#include "hud/offers/HaveNoMoneyDialog.h"

#include "app/GameCenter.h"
#include "app/audio/SEPlayer.h"
#include "app/audio/VibrateHelper.h"
#include "app/helpers/TwHelper.h"
#include "app/storage/Saved.h"
#include "economy/boosts/BuffManager.h"
#include "economy/ledger/CoinManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/offers/OfferWords.h"

namespace TWGame {
namespace {

constexpr OfferWords kWords{"no_coin", "no_money_alert", "click_display_ad"};
constexpr double kCoinWatchSeconds = 2;
constexpr float kHandPulseScale = 1.3f;

bool IsClaimFree() {
    // A missing entry reads as 1, so a new player's claim is free; Claim stores 0 afterwards.
    return Saved::Int(HaveNoMoneyDialog::Keys::FIRST_TIME_RECEIVE_KEY, 1) == 1;
}

} // namespace

void HaveNoMoneyDialog::Awake() {
    BaseDialog::Awake();
    button->onClick.Add([this] { Claim(); });
}

void HaveNoMoneyDialog::Show() {
    // A repeated call while the dialog is up must not replay the sound, track again or start a
    // second timer.
    if (IsShowing())
        return;
    VibrateHelper::Vibrate();
    SEPlayer::Instance().PlayOneShot("NoMoney");
    kWords.Track("show");
    BaseDialog::Show();
    coinCount->SetText(TwHelper::DisplayCoin(Park().buffManager->GainUpgradeExtraCoinWishedCoins()));

    const bool isFree = IsClaimFree();
    adIcon->SetActive(!isFree);
    guiderHand->SetActive(isFree);
    if (isFree)
        PulseHand();
    timer_ = Every(*this, 0, kCoinWatchSeconds, [this] {
        if (Park().coinManage->CurrentCoin() > 0)
            Dismiss();
    });
}

void HaveNoMoneyDialog::Dismiss() {
    timer_.Cancel();
    // The pulse loops forever and ends only when killed.
    guiderHandAnim_.Kill();
    BaseDialog::Dismiss();
}

void HaveNoMoneyDialog::Claim() {
    if (IsClaimFree()) {
        Park().buffManager->GainUpgradeExtraCoins();
        // Cleared right after the payment, so the next claim goes through an ad.
        Saved::SetInt(Keys::FIRST_TIME_RECEIVE_KEY, 0);
        Dismiss();
        kWords.Track("click_without_ad");
        return;
    }
    AdOffer ad = kWords.Ad();
    // The grant captures nothing, so paying does not depend on this dialog; only the closing step
    // does.
    ad.onRewarded = [] { Park().buffManager->GainUpgradeExtraCoins(); };
    ad.afterRewarded = [this] { Dismiss(); };
    OfferRewardedAd(*this, ad);
}

void HaveNoMoneyDialog::PulseHand() {
    // Back to normal size first, as a killed pulse can leave the hand at up to 1.3.
    Object& hand = guiderHand->SetLocalScale(1);
    guiderHandAnim_ = Sequence(hand)
                          .Append(Tweens::Scale(hand, kHandPulseScale, 0.5f))
                          .Append(Tweens::Scale(hand, 1, 0.2f))
                          .Loops(kForever);
}

} // namespace TWGame
